/*
 * Lays out a control's text in twips and chooses the largest font pixel size at which its ink
 * stays inside the control's box. textPlace decides, per kind of control, the text area, the clip
 * box and the wrapping and alignment flags. fittedText builds Laid layouts at the font's full
 * size, at the floor and, by halving, between them, keeps the largest that is not cut, and caches
 * it under a key of text, font and place. Laid records each line's drawing origin and the union of
 * its glyphs' bounds, and draws its lines at those origins.
 */
#include "render/text_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include "fonts/fonts.h"
#include "platform/control.h"
#include "platform/twips.h"

namespace render {

using namespace platform;

namespace {

// Reached only for a value outside the three listed alignments.
int alignFlags(Align a)
{
    switch (a) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Right: return Qt::AlignRight;
    case Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A hyphen followed by any non-space character.
const QRegularExpression kInnerHyphen(QStringLiteral("-(?=\\S)"));

// The text as it is laid out: lines break at spaces and line breaks only, as on the desktop the
// lecture was designed for, so a hyphen inside a word ("pair-exchange") holds its halves together.
QString layoutText(QString t, bool singleLine)
{
    t.remove(u'\r');
    // A word joiner after each inner hyphen forbids a break there; "pair-exchange" becomes
    // "pair-", the joiner, then "exchange".
    t.replace(kInnerHyphen, QStringLiteral("-\u2060"));
    if (singleLine) {
        // A single line turns line breaks and tabs into spaces; otherwise each line break becomes
        // a line separator, which the layout treats as a forced break.
        t.replace(u'\n', u' ');
        t.replace(u'\t', u' ');
    } else {
        t.replace(u'\n', QChar::LineSeparator);
    }
    return t;
}

// One layout of a text at one pixel size (in twips): its lines, where each is drawn, its ink.
class Laid final : public FittedText {
public:
    Laid(const QString& text, const Font& design, int pixelSize, const TextPlace& place)
        : layout_(text)
    {
        QFont font = fonts::twipFont(design);
        font.setPixelSize(pixelSize);
        layout_.setFont(font);
        QTextOption option;
        option.setWrapMode(place.flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        option.setAlignment(Qt::AlignLeft);
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);

        // Lines stacked as the desktop's text drawing stacks them: the font's leading between
        // lines, each line's top on a whole twip.
        const double leading = QFontMetricsF(font).leading();
        double height = -leading;
        layout_.beginLayout();
        for (;;) {
            QTextLine line = layout_.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(place.area.width());
            height += leading;
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout_.endLayout();

        const QRectF& a = place.area;
        // Centring uses the whole stack's height; when the text is taller than the area, the
        // offset is negative and the text overflows both top and bottom.
        const double yoff = place.flags & Qt::AlignVCenter ? (a.height() - height) / 2
                            : place.flags & Qt::AlignBottom ? a.height() - height
                                                            : 0;
        for (int i = 0; i < layout_.lineCount(); ++i) {
            const QTextLine line = layout_.lineAt(i);
            // Alignment is applied here, per line, from its natural width, since the layout itself
            // is always left-aligned.
            const double spare = a.width() - line.naturalTextWidth();
            const double xoff = place.flags & Qt::AlignHCenter ? spare / 2 : place.flags & Qt::AlignRight ? spare : 0;
            const QPointF at(a.left() + xoff, a.top() + yoff);
            origins_.push_back(at);
            for (const QGlyphRun& run : line.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                const QList<quint32> glyphs = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype g = 0; g < glyphs.size(); ++g) {
                    const QRectF b = raw.boundingRect(glyphs[g]).translated(positions[g] + at);
                    // The ink is the union of the glyphs with non-empty bounds, so spaces add
                    // nothing and a text of blanks leaves the ink null.
                    if (b.width() > 0 && b.height() > 0) fit_.ink = fit_.ink.isNull() ? b : fit_.ink.united(b);
                }
            }
        }
        // Cut when the ink passes the clip box by more than inkInside allows.
        fit_.cut = !inkInside(fit_.ink, place.clip);
    }

    const TextFit& fit() const override { return fit_; }
    const QString& key() const override { return key_; }
    // Set after construction, once the caller knows the key and the size's share of the full size.
    void name(const QString& key, double scale)
    {
        key_ = key;
        fit_.scale = scale;
    }

    void draw(QPainter& p) const override
    {
        for (int i = 0; i < layout_.lineCount(); ++i) layout_.lineAt(i).draw(&p, origins_[size_t(i)]);
    }

private:
    QTextLayout layout_;
    std::vector<QPointF> origins_;
    TextFit fit_;
    QString key_;
};

QString keyOf(const QString& text, const Font& f, const TextPlace& place)
{
    return text + QChar(0x1f) + f.name +
           QStringLiteral("|%1|%2%3%4|%5|%6,%7,%8,%9|%10,%11,%12,%13")
               .arg(f.size)
               .arg(int(f.bold))
               .arg(int(f.italic))
               .arg(int(f.underline))
               .arg(place.flags)
               .arg(place.area.x())
               .arg(place.area.y())
               .arg(place.area.width())
               .arg(place.area.height())
               .arg(place.clip.x())
               .arg(place.clip.y())
               .arg(place.clip.width())
               .arg(place.clip.height());
}

using Entry = std::shared_ptr<const FittedText>;

QCache<QString, Entry>& layouts()
{
    // Each entry is inserted at the default cost of one, so the cache holds up to 4096 layouts; an
    // evicted entry stays alive while a caller still holds its shared pointer.
    static QCache<QString, Entry> cache(4096);
    return cache;
}

} // namespace

bool inkInside(const QRectF& ink, const QRectF& box)
{
    // A tolerance of one design pixel less half a twip, 14.5 twips; a null ink, a text with
    // nothing visible, always counts as inside.
    constexpr double edge = kTwipsPerPixel - 0.5;
    return ink.isNull() || (ink.left() >= box.left() - edge && ink.top() >= box.top() - edge &&
                            ink.right() <= box.right() + edge && ink.bottom() <= box.bottom() + edge);
}

std::optional<TextPlace> textPlace(const Control& c)
{
    const QRectF box(c.left(), c.top(), c.width(), c.height());
    switch (c.kind()) {
    case Kind::Label: {
        // A label wraps its caption at word boundaries within its width, inside its border.
        const double inset = c.borderStyle() != border::None ? kTwipsPerPixel : 0;
        return TextPlace{box.adjusted(inset, inset, -inset, -inset), box,
                         alignFlags(c.alignment()) | Qt::AlignTop | Qt::TextWordWrap};
    }
    case Kind::TextBox: {
        // Inside the sunken edge, if any, and the inner margin.
        const double inset = c.borderStyle() != border::None ? 2 * kTwipsPerPixel : 0;
        // E.g. a bordered text box: inset 30, so the text area is 60 twips in from each side and
        // 45 from the top and bottom.
        const double mx = inset + 2 * kTwipsPerPixel, my = inset + kTwipsPerPixel;
        return TextPlace{box.adjusted(mx, my, -mx, -my), box,
                         alignFlags(c.alignment()) | Qt::AlignTop |
                             (c.multiLine() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine))};
    }
    case Kind::Button:
        return TextPlace{box, box, Qt::AlignCenter | Qt::TextSingleLine};
    default:
        return std::nullopt;
    }
}

std::shared_ptr<const FittedText> fittedText(const Control& c)
{
    const std::optional<TextPlace> place = textPlace(c);
    // Also null when the place leaves no width or height for text.
    if (!place || c.text().isEmpty() || place->area.width() <= 0 || place->area.height() <= 0) return nullptr;
    const QString text = layoutText(c.text(), place->flags & Qt::TextSingleLine);
    const Font& f = c.font();
    const QString key = keyOf(text, f, *place);
    if (const Entry* hit = layouts().object(key)) return *hit;

    // The font's own size first, then the floor; between them the largest size that fits, by
    // halving: every width and height of a layout scales with its font, so a text that fits at
    // one size fits at every smaller one.
    const int full = std::max(1, int(std::lround(f.size * 20)));
    // The small epsilon keeps a product that is a whole number, give or take floating rounding,
    // from being pushed up to the next size.
    const int floor = std::max(1, int(std::ceil(full * kMinTextScale - 1e-9)));
    const auto layAt = [&](int px) {
        auto laid = std::make_shared<Laid>(text, f, px, *place);
        laid->name(key, double(px) / full);
        return laid;
    };
    std::shared_ptr<Laid> chosen = layAt(full);
    // The search runs only when the full size is cut and the floor is smaller.
    if (chosen->fit().cut && floor < full) {
        std::shared_ptr<Laid> low = layAt(floor);
        if (!low->fit().cut) {
            // fits never cuts and cuts always does; e.g. full 195 and floor 100 try 147 first,
            // then halve the remaining gap until the two differ by one.
            int fits = floor, cuts = full;
            while (cuts - fits > 1) {
                const int mid = (fits + cuts) / 2;
                std::shared_ptr<Laid> m = layAt(mid);
                if (m->fit().cut) {
                    cuts = mid;
                } else {
                    fits = mid;
                    low = std::move(m);
                }
            }
        }
        // When even the floor is cut, the floor's layout is used anyway.
        chosen = std::move(low);
    }
    Entry entry = chosen;
    // The cache owns the heap copy of the shared pointer; the caller gets its own copy.
    layouts().insert(key, new Entry(entry));
    return entry;
}

std::optional<TextFit> textFit(const Control& c)
{
    // Null only for a kind that takes no text; an empty fit when there is no text to lay out.
    if (!textPlace(c)) return std::nullopt;
    if (const auto laid = fittedText(c)) return laid->fit();
    return TextFit{};
}

} // namespace render

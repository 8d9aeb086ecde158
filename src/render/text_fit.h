#pragma once

#include <memory>
#include <optional>

#include <QPainter>
#include <QRectF>
#include <QString>

namespace platform {
class Control;
}

namespace render {

// Where a control's text stands, in its form's client twips: the area it is laid out in (inside
// borders and margins), the box that clips it (the control's own box), and the layout flags.
struct TextPlace {
    QRectF area;
    QRectF clip;
    int flags = 0;  // Qt::Alignment | Qt::TextWordWrap or Qt::TextSingleLine
};

// Labels, text boxes and buttons carry text; every other kind has none.
std::optional<TextPlace> textPlace(const platform::Control& c);

// How a control's text is drawn. The text-fit rule: a text whose ink would not stay inside its
// box at its font is drawn at the largest smaller size at which it does, but not below
// kMinTextScale of the font; past that it is drawn at that size and clipped. Everything is
// decided in twips with unhinted design metrics, so every output size breaks the lines at the
// same words.
inline constexpr double kMinTextScale = 0.7;

struct TextFit {
    double scale = 1;  // the size drawn at, as a fraction of the control's font size
    bool cut = false;  // some ink still falls outside the box
    QRectF ink;        // the ink of the text at that size, in the form's client twips (empty: none)
};

// Whether ink stays inside a box: it may cross an edge by less than one design pixel (an
// accent's overhang, the tail of a descender), which hides no stroke of a letter at the design
// size.
bool inkInside(const QRectF& ink, const QRectF& box);

// The fit of a control's text; nothing for a control without text.
std::optional<TextFit> textFit(const platform::Control& c);

// The text as laid out at its fitted size, ready to draw in the form's client twips.
class FittedText {
public:
    virtual ~FittedText() = default;
    virtual const TextFit& fit() const = 0;
    // Names the text, font, box and flags it was laid out for.
    virtual const QString& key() const = 0;
    // Paints the lines with painter p, whose coordinates are the form's client twips.
    virtual void draw(QPainter& p) const = 0;
};

// Laid out once per text, font, box and flags (cached); null for an empty text or box.
std::shared_ptr<const FittedText> fittedText(const platform::Control& c);

} // namespace render

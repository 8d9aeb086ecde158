/*
 * Serialises the lecture's visible state into one JSON object: slide position, focus, active
 * window and frame count, then every window with its controls. The small writer tracks only
 * whether a comma is due, so callers must pair open with close and follow each key with exactly
 * one value. Controls are listed topmost first, the reverse of their stored order, and each kind
 * carries only the properties that apply to it.
 */
#include "probe/json.h"

#include "platform/screen.h"
#include "render/text_fit.h"
#include "shell/lecture.h"
#include "slides/slide_form.h"

namespace probe {

using namespace platform;

namespace {

// A small writer that keeps keys in the order they are written.
class Json {
public:
    QString out;

    void raw(QStringView s) { out += s; }
    void str(const QString& s)
    {
        out += u'"';
        for (QChar ch : s) {
            switch (ch.unicode()) {
            case '"': out += u"\\\""; break;
            case '\\': out += u"\\\\"; break;
            case '\n': out += u"\\n"; break;
            case '\r': out += u"\\r"; break;
            case '\t': out += u"\\t"; break;
            default:
                if (ch.unicode() < 0x20)
                    out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += ch;
            }
        }
        out += u'"';
    }
    void key(const char* k)
    {
        if (needComma_) out += u',';
        str(QString::fromLatin1(k));
        out += u':';
        // A key leaves no comma pending, so the value written next follows the colon directly.
        needComma_ = false;
    }
    void open(QChar c)
    {
        if (needComma_) out += u',';
        out += c;
        // Opening a container clears the comma flag, because its first member needs none.
        needComma_ = false;
    }
    void close(QChar c)
    {
        out += c;
        // A closed container counts as a finished value, so the next sibling gets a comma.
        needComma_ = true;
    }
    void value(long long v) { scalar(QString::number(v)); }
    void value(bool v) { scalar(v ? QStringLiteral("true") : QStringLiteral("false")); }
    // Four significant digits in %g style: 0.83333 becomes 0.8333, and trailing zeros are dropped,
    // so 0.5 stays 0.5.
    void value(double v) { scalar(QString::number(v, 'g', 4)); }
    void value(const QString& s)
    {
        // Written through str so the text is quoted and escaped; the comma handling matches
        // scalar.
        if (needComma_) out += u',';
        str(s);
        needComma_ = true;
    }
    void null() { scalar(QStringLiteral("null")); }
    template <class T> void field(const char* k, const T& v)
    {
        key(k);
        value(v);
    }

private:
    void scalar(const QString& s)
    {
        if (needComma_) out += u',';
        out += s;
        needComma_ = true;
    }
    bool needComma_ = false;
};

const char* shapeName(ShapeType s)
{
    switch (s) {
    case ShapeType::Rectangle: return "rectangle";
    case ShapeType::Square: return "square";
    case ShapeType::Oval: return "oval";
    case ShapeType::Circle: return "circle";
    case ShapeType::RoundedRectangle: return "rounded rectangle";
    case ShapeType::RoundedSquare: return "rounded square";
    }
    // Reached only for a value outside the listed enumerators, which falls back to rectangle.
    return "rectangle";
}

void writeControl(Json& j, const Control& c)
{
    j.open(u'{');
    j.field("name", c.displayName());
    j.field("kind", QString::fromLatin1(kindName(c.kind())));
    j.field("visible", c.visible());
    const Kind k = c.kind();
    if (k == Kind::Line) {
        j.field("x1", (long long)c.x1());
        j.field("y1", (long long)c.y1());
        j.field("x2", (long long)c.x2());
        j.field("y2", (long long)c.y2());
    } else {
        j.field("left", (long long)c.left());
        j.field("top", (long long)c.top());
        j.field("width", (long long)c.width());
        j.field("height", (long long)c.height());
    }
    // Text and text colour go out only for labels, text boxes and buttons; lines and shapes carry
    // border fields instead.
    if (k == Kind::Label || k == Kind::TextBox || k == Kind::Button) j.field("text", c.text());
    if (k == Kind::Label || k == Kind::TextBox || k == Kind::Button) j.field("foreColor", (long long)c.foreColor());
    if (k == Kind::Label || k == Kind::TextBox || k == Kind::Button || k == Kind::Shape)
        j.field("backColor", (long long)c.backColor());
    if (k == Kind::Shape) j.field("fillColor", (long long)c.fillColor());
    if (k == Kind::Shape || k == Kind::Line) j.field("borderColor", (long long)c.borderColor());
    if (k == Kind::Label || k == Kind::TextBox || k == Kind::Shape) j.field("opaque", c.opaque());
    if (k == Kind::Shape) j.field("shape", QString::fromLatin1(shapeName(c.shape())));
    // Extras.
    if (k == Kind::Shape || k == Kind::Line) {
        j.field("borderStyle", (long long)c.borderStyle());
        j.field("borderWidth", (long long)c.borderWidth());
        j.field("drawMode", (long long)c.drawMode());
    }
    if (k == Kind::Shape) j.field("fillStyle", (long long)c.fillStyle());
    // Labels and text boxes get borderStyle here; shapes and lines already wrote it above, so no
    // object carries the key twice.
    if (k == Kind::Label || k == Kind::TextBox) j.field("borderStyle", (long long)c.borderStyle());
    // How the renderer fits the text into its box.
    if (const std::optional<render::TextFit> fit = render::textFit(c)) {
        j.field("textScale", fit->scale);
        j.field("textCut", fit->cut);
    }
    j.close(u'}');
}

void writeWindow(Json& j, const Form& f)
{
    j.open(u'{');
    j.field("name", f.name());
    j.field("loaded", f.loaded());
    j.field("visible", f.visible());
    j.field("left", (long long)f.left());
    j.field("top", (long long)f.top());
    j.field("width", (long long)f.width());
    j.field("height", (long long)f.height());
    j.key("step");
    // The step is null for an unloaded window even if stepValue reports one, and for windows
    // without a counter.
    if (auto s = f.stepValue(); s && f.loaded())
        j.value((long long)*s);
    else
        j.null();
    j.field("backColor", (long long)f.backColor());
    j.key("controls");
    j.open(u'[');
    const auto& cs = f.controls();
    // Reversed so the first control listed is the topmost, the one hitTest checks first.
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) writeControl(j, **it);
    j.close(u']');
    j.close(u'}');
}

} // namespace

QString dumpJson(shell::Lecture& lecture)
{
    Screen& screen = lecture.screen();
    shell::ManipulateForms& forms = lecture.forms();
    Json j;
    j.open(u'{');
    j.field("slideIndex", (long long)forms.slideIndex());
    j.field("slideZoomed", forms.isSlideZoomed());
    j.key("currentSlide");
    // Null when no slide is current.
    if (shell::Slide* s = forms.getCurrentSlide())
        j.value(s->name());
    else
        j.null();
    j.field("inputIdle", lecture.main().inputIdle());
    j.field("desktopIconsHidden", lecture.desktop().iconsHidden());
    // title is an empty string when find returns null for that name on the main window.
    const Control* title = lecture.main().find(QStringLiteral("lbl_formTitle"));
    j.field("title", title ? title->text() : QString());
    j.key("focus");
    if (Control* c = screen.focusControl())
        j.value(c->displayName());
    else
        j.null();
    j.field("frames", (long long)screen.frames());
    j.field("closed", screen.closed());
    j.key("activeWindow");
    if (Form* a = screen.activeWindow())
        j.value(a->name());
    else
        j.null();
    j.key("windows");
    j.open(u'[');
    // Windows in screen z-order, topmost first, loaded or not.
    for (const Form* f : screen.windows()) writeWindow(j, *f);
    j.close(u']');
    j.close(u'}');
    return j.out;
}

} // namespace probe

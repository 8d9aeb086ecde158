/*
 * Holds one control's state. The constructor applies each kind's defaults. Every setter rounds
 * geometry to whole twips and funnels the change through assign(). assign() writes the field and
 * tells the owning form only when the value really differs. That notification is what raises the
 * form's content revision and schedules a repaint.
 */
#include "platform/control.h"

#include "platform/form.h"
#include "platform/twips.h"

namespace platform {

namespace {
// This is both the starting width of a new label and the floor that setWidth keeps labels at.
constexpr int kMinLabelWidth = 15;  // one pixel
}

// Only the fields that differ per kind are set here. Every other field keeps the header's member
// defaults, such as the ButtonFace back colour.
Control::Control(Kind kind, Name name) : kind_(kind), name_(std::move(name))
{
    // The designer's defaults for each kind.
    switch (kind) {
    case Kind::Label:
        width_ = kMinLabelWidth;
        break;
    case Kind::TextBox:
        foreColor_ = sys::WindowText;
        backColor_ = sys::Window;
        borderStyle_ = border::Solid;
        break;
    case Kind::Line:
        borderStyle_ = border::Solid;
        break;
    case Kind::Shape:
        backColor_ = sys::Window;
        opaque_ = false;
        borderStyle_ = border::Solid;
        break;
    case Kind::Picture:
    case Kind::Formula:
    case Kind::KeyCatcher:
        opaque_ = false;
        break;
    case Kind::Button:
        break;
    }
}

// Prototypes held in a Layout have no owner, so editing them notifies nobody. Only the copies that
// Form::load makes have owner_ set.
void Control::changed()
{
    if (owner_) owner_->controlChanged();
}

// Repeating an assignment with an equal value leaves the form's revision untouched. This is what
// keeps idle frames from repainting. Font and Rgb fields compare through their defaulted ==.
template <class T> Control& Control::assign(T& field, const T& value)
{
    if (!(field == value)) {
        field = value;
        changed();
    }
    return *this;
}

// The value is rounded by wholeTwips before the comparison. A sub-twip nudge that rounds to the
// stored value therefore reports no change.
Control& Control::setLeft(double v) { return assign(left_, wholeTwips(v)); }
Control& Control::setTop(double v) { return assign(top_, wholeTwips(v)); }
// The label floor is checked before the zero floor. A label set to -30 gets 15 twips; any other
// kind gets 0.
Control& Control::setWidth(double v)
{
    int w = wholeTwips(v);
    if (kind_ == Kind::Label && w < kMinLabelWidth) w = kMinLabelWidth;
    if (w < 0) w = 0;
    return assign(width_, w);
}
Control& Control::setHeight(double v)
{
    int h = wholeTwips(v);
    if (h < 0) h = 0;
    return assign(height_, h);
}
// Left and top are assigned separately, so one move can report up to two changes. The four-value
// form can report up to four.
Control& Control::move(double left, double top)
{
    setLeft(left);
    return setTop(top);
}
Control& Control::move(double left, double top, double width, double height)
{
    move(left, top);
    setWidth(width);
    return setHeight(height);
}
// The box is half-open. With left 100 and width 50, x from 100 to 149 is inside, but 150 (right())
// is not.
bool Control::contains(int x, int y) const
{
    return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

Control& Control::setX1(double v) { return assign(x1_, wholeTwips(v)); }
Control& Control::setY1(double v) { return assign(y1_, wholeTwips(v)); }
Control& Control::setX2(double v) { return assign(x2_, wholeTwips(v)); }
Control& Control::setY2(double v) { return assign(y2_, wholeTwips(v)); }
Control& Control::setEnds(double x1, double y1, double x2, double y2)
{
    setX1(x1);
    setY1(y1);
    setX2(x2);
    return setY2(y2);
}

Control& Control::setVisible(bool v) { return assign(visible_, v); }
Control& Control::setText(const QString& t) { return assign(text_, t); }
// appendText goes through setText, so appending an empty string reports nothing.
Control& Control::appendText(const QString& t) { return setText(text_ + t); }
Control& Control::setForeColor(OleColor c) { return assign(foreColor_, c); }
Control& Control::setBackColor(OleColor c) { return assign(backColor_, c); }
Control& Control::setBorderColor(OleColor c) { return assign(borderColor_, c); }
Control& Control::setFillColor(OleColor c) { return assign(fillColor_, c); }
Control& Control::setOpaque(bool v) { return assign(opaque_, v); }
Control& Control::setBorderStyle(int v) { return assign(borderStyle_, v); }
// Widths below 1, including 0 and negatives, are stored as 1.
Control& Control::setBorderWidth(int v) { return assign(borderWidth_, v < 1 ? 1 : v); }
Control& Control::setFillStyle(int v) { return assign(fillStyle_, v); }
Control& Control::setDrawMode(int v) { return assign(drawMode_, v); }
Control& Control::setShape(ShapeType v) { return assign(shape_, v); }
Control& Control::setFont(const Font& f) { return assign(font_, f); }
// The font setters copy the current font, change the requested fields, and pass the whole Font to
// setFont. One comparison decides whether a single change is reported.
Control& Control::setFont(const QString& name, double size, bool bold)
{
    Font f = font_;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return setFont(f);
}
Control& Control::setFontName(const QString& v)
{
    Font f = font_;
    f.name = v;
    return setFont(f);
}
Control& Control::setFontSize(double v)
{
    Font f = font_;
    f.size = v;
    return setFont(f);
}
Control& Control::setBold(bool v)
{
    Font f = font_;
    f.bold = v;
    return setFont(f);
}
Control& Control::setItalic(bool v)
{
    Font f = font_;
    f.italic = v;
    return setFont(f);
}
Control& Control::setUnderline(bool v)
{
    Font f = font_;
    f.underline = v;
    return setFont(f);
}
Control& Control::setAlignment(Align v) { return assign(alignment_, v); }
Control& Control::setMultiLine(bool v) { return assign(multiLine_, v); }

// The "?" result is reached only by a value outside the listed enumerators.
const char* kindName(Kind k)
{
    switch (k) {
    case Kind::Label: return "label";
    case Kind::TextBox: return "textbox";
    case Kind::Line: return "line";
    case Kind::Shape: return "shape";
    case Kind::Picture: return "picture";
    case Kind::Formula: return "formula";
    case Kind::Button: return "button";
    case Kind::KeyCatcher: return "keycatcher";
    }
    return "?";
}

} // namespace platform

#pragma once

#include <QString>

#include "platform/colors.h"

namespace platform {

class Form;

enum class Kind { Label, TextBox, Line, Shape, Picture, Formula, Button, KeyCatcher };

// Shape outlines, numbered as the designer numbers them.
enum class ShapeType { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

enum class Align { Left = 0, Right = 1, Center = 2 };

// Border styles of lines and shapes (labels and text boxes use None / Solid only).
namespace border {
inline constexpr int None = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5, InsideSolid = 6;
}
// Fill styles of shapes.
namespace fill {
inline constexpr int Solid = 0, Transparent = 1, Horizontal = 2, Vertical = 3, UpwardDiagonal = 4,
                     DownwardDiagonal = 5, Cross = 6, DiagonalCross = 7;
}
// Raster operations of lines and shapes: copy the pen, or AND it with what lies beneath.
namespace drawmode {
inline constexpr int MaskPen = 9, CopyPen = 13;
}

struct Font {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25;  // points, 20 twips a point
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A control's name: a plain name, or an element of an indexed control array ("dot", 3).
struct Name {
    QString base;
    int index = -1;
    Name(const char* b) : base(QString::fromUtf8(b)) {}
    Name(QString b, int i = -1) : base(std::move(b)), index(i) {}
    Name(const char* b, int i) : base(QString::fromUtf8(b)), index(i) {}
    // "dot(3)" for an array element, the plain name otherwise.
    QString display() const { return index < 0 ? base : base + u'(' + QString::number(index) + u')'; }
};

// One control of a form: plain data in twips. Every geometry value assigned is kept as the
// nearest whole twip (ties to even) and a label is never narrower than 15 twips; every setter
// reports a change to the screen so that a frame is painted only when something moved.
class Control {
public:
    Control(Kind kind, Name name);

    Kind kind() const { return kind_; }
    const QString& name() const { return name_.base; }
    int index() const { return name_.index; }
    QString displayName() const { return name_.display(); }
    Form* owner() const { return owner_; }

    // Box geometry (everything but lines).
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int right() const { return left_ + width_; }
    int bottom() const { return top_ + height_; }
    Control& setLeft(double v);
    Control& setTop(double v);
    Control& setWidth(double v);
    Control& setHeight(double v);
    Control& move(double left, double top);
    Control& move(double left, double top, double width, double height);
    bool contains(int x, int y) const;

    // Line end points.
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    Control& setX1(double v);
    Control& setY1(double v);
    Control& setX2(double v);
    Control& setY2(double v);
    Control& setEnds(double x1, double y1, double x2, double y2);

    bool visible() const { return visible_; }
    Control& setVisible(bool v);
    Control& show() { return setVisible(true); }
    Control& hide() { return setVisible(false); }

    // A label's caption, a text box's text, a button's caption.
    const QString& text() const { return text_; }
    Control& setText(const QString& t);
    Control& appendText(const QString& t);

    OleColor foreColor() const { return foreColor_; }
    OleColor backColor() const { return backColor_; }
    OleColor borderColor() const { return borderColor_; }
    OleColor fillColor() const { return fillColor_; }
    Control& setForeColor(OleColor c);
    Control& setBackColor(OleColor c);
    Control& setBorderColor(OleColor c);
    Control& setFillColor(OleColor c);

    // Back style: opaque (1) or transparent (0).
    bool opaque() const { return opaque_; }
    Control& setOpaque(bool v);
    int borderStyle() const { return borderStyle_; }
    Control& setBorderStyle(int v);
    int borderWidth() const { return borderWidth_; }
    Control& setBorderWidth(int v);
    int fillStyle() const { return fillStyle_; }
    Control& setFillStyle(int v);
    int drawMode() const { return drawMode_; }
    Control& setDrawMode(int v);
    ShapeType shape() const { return shape_; }
    Control& setShape(ShapeType v);

    const Font& font() const { return font_; }
    Control& setFont(const Font& f);
    Control& setFont(const QString& name, double size, bool bold = false);
    Control& setFontName(const QString& v);
    Control& setFontSize(double v);
    Control& setBold(bool v);
    Control& setItalic(bool v);
    Control& setUnderline(bool v);

    Align alignment() const { return alignment_; }
    Control& setAlignment(Align v);
    bool multiLine() const { return multiLine_; }
    Control& setMultiLine(bool v);

private:
    friend class Form;
    template <class T> Control& assign(T& field, const T& value);
    void changed();

    Kind kind_;
    Name name_;
    Form* owner_ = nullptr;

    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    QString text_;
    OleColor foreColor_ = sys::ButtonText;
    OleColor backColor_ = sys::ButtonFace;
    OleColor borderColor_ = sys::WindowText;
    OleColor fillColor_ = col::Black;
    bool opaque_ = true;
    int borderStyle_ = border::None;
    int borderWidth_ = 1;
    int fillStyle_ = fill::Transparent;
    int drawMode_ = drawmode::CopyPen;
    ShapeType shape_ = ShapeType::Rectangle;
    Font font_;
    Align alignment_ = Align::Left;
    bool multiLine_ = false;
};

const char* kindName(Kind k);

} // namespace platform

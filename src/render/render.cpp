/*
 * Paints the simulated screen with QPainter: black bars outside the fitted screen area, the
 * desktop colour where no window stands, then every loaded, visible window from the back of the
 * window list to its front. Each window is painted by paintWindowContent as if its corner stood at
 * pixel (0, 0), with twips turned into pixels by one scale and edges rounded by snapBox, so one
 * picture serves wherever the window stands. paintControl sends each visible control to the
 * painter for its kind. Text and pictures first offer their drawing to drawCached and draw
 * straight onto the painter only when it returns false. paintedBounds and paintedArea give the
 * pixels a control can touch, so a repaint limited to a region can skip the controls outside it.
 */
#include "render/render.h"

#include <algorithm>
#include <cmath>

#include <functional>

#include <QPainterPath>
#include <QRegion>

#include "pictures/pictures.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "fonts/fonts.h"
#include "render/formulas.h"
#include "render/image_cache.h"
#include "render/text_fit.h"

namespace render {

using namespace platform;

namespace {

// The colour is always fully opaque: only the red, green and blue of rgbOf are used.
QColor qc(OleColor c)
{
    const Rgb r = rgbOf(c);
    return QColor(r.r, r.g, r.b);
}

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; every pixel edge
// in this file is rounded through here.
int roundPx(double v)
{
    return int(std::lround(v));
}

// A twip box in pixels of a window painted with its corner at (0, 0), edges on whole pixels.
QRect snapBox(double scale, double left, double top, double width, double height)
{
    // Both edges are rounded, not the width, so boxes that meet in twips also meet in pixels; e.g.
    // scale 0.1, left 15, width 15 gives x0 = 2, x1 = 3, one pixel wide. If rounding leaves a
    // negative span, the box is empty rather than inverted.
    const int x0 = roundPx(left * scale), y0 = roundPx(top * scale);
    const int x1 = roundPx((left + width) * scale), y1 = roundPx((top + height) * scale);
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

// Where a window's content lands when the window is painted with its corner at pixel (0, 0): the
// scale, and the corner of its client area within the window, in twips. Everything a window shows is placed relative to its own corner, so
// that it is the same picture wherever the window stands: a window image painted once serves
// every place the window moves to.
struct Place {
    // Pixels per twip.
    double scale;
    // The client area's corner within the window, in twips; control coordinates are relative to
    // the client area, so this is added to every one of them.
    double cx, cy;

    // A control's box in pixels, edges on whole pixels.
    QRect box(double l, double t, double w, double h) const { return snapBox(scale, cx + l, cy + t, w, h); }
    QRect box(const Control& c) const { return box(c.left(), c.top(), c.width(), c.height()); }
    // A width of n design pixels (15 twips each) on the device, never below one pixel.
    int px(double n) const { return std::max(1, roundPx(n * kTwipsPerPixel * scale)); }
    // Unrounded, for pen widths that antialiasing can draw fractionally; still at least one pixel.
    double pxf(double n) const { return std::max(1.0, n * kTwipsPerPixel * scale); }
    // A client-area point in unrounded pixels, for strokes and scaled text that must not be
    // snapped.
    QPointF at(double x, double y) const { return {(cx + x) * scale, (cy + y) * scale}; }
};
// Adds the painter and the form, so control painters can look up the form's name and design sizes.
struct Ctx : Place {
    QPainter& p;
    const Form& form;
};

// A one-pixel-per-step 3D edge: top-left in one colour, bottom-right in another, w pixels wide.
void edge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight, int w)
{
    // The top and left bands go first, so at the top-right and bottom-left corners the
    // bottom-right colour is painted over the overlap; all bands lie inside r.
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), topLeft);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), topLeft);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), bottomRight);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), bottomRight);
}

void singleBorder(QPainter& p, const QRect& r, const QColor& c, int w)
{
    // A flat border: the same colour on all four sides, w pixels thick, inside r.
    edge(p, r, c, c, w);
}

// A control's text, laid out in the client area's twips by the text-fit rule (text_fit.h) and
// scaled to the pixels it lands on, clipped to the control's box.
void text(const Ctx& ctx, const Control& c)
{
    // Null when the control's kind takes no text, when its text is empty or when its text area is
    // empty.
    const std::shared_ptr<const FittedText> laid = fittedText(c);
    if (!laid) return;
    // Dereferenced unchecked: fittedText only returns a layout when textPlace had a value.
    const TextPlace place = *textPlace(c);
    const QRectF& r = place.clip;
    if (r.width() <= 0 || r.height() <= 0) return;
    // The layout's key covers text, font and place but not the pen colour, so the colour is
    // appended to keep drawings that differ only in colour apart.
    const QString key = laid->key() + QStringLiteral("|%1").arg(c.foreColor());
    const QRectF target(ctx.at(r.left(), r.top()), ctx.at(r.right(), r.bottom()));
    const auto draw = [&](QPainter& p, const QRectF& area) {
        p.setRenderHint(QPainter::TextAntialiasing);
        // Maps the twip rectangle r onto the pixel area; e.g. r 1500 twips wide over 150 pixels
        // gives sx = 0.1, and the translation puts r.x() at area.x(). The transform is combined
        // with the painter's current one.
        const double sx = area.width() / r.width(), sy = area.height() / r.height();
        p.setTransform(QTransform(sx, 0, 0, sy, area.x() - r.x() * sx, area.y() - r.y() * sy), true);
        p.setPen(qc(c.foreColor()));
        laid->draw(p);
    };
    // When drawCached does not take the drawing, it is drawn straight onto the painter, clipped to
    // the target, with save and restore so the transform and clip do not outlive it.
    if (drawCached(ctx.p, key, target, draw)) return;
    ctx.p.save();
    ctx.p.setClipRect(target, Qt::IntersectClip);
    draw(ctx.p, target);
    ctx.p.restore();
}

void paintLabel(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    const QRect r = ctx.box(c);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // A transparent label skips its fill so whatever is beneath shows through its text; the border
    // is drawn after the text, over its edges.
    if (c.opaque()) p.fillRect(r, qc(c.backColor()));
    text(ctx, c);
    if (c.borderStyle() != border::None) singleBorder(p, r, Qt::black, ctx.px(1));
    p.restore();
}

void paintTextBox(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    const QRect r = ctx.box(c);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // A text box is always filled, whatever its opacity.
    p.fillRect(r, qc(c.backColor()));
    if (c.borderStyle() != border::None) {
        // The sunken edge of a desktop text box: shadow over light, dark shadow over face.
        const int w = ctx.px(1);
        edge(p, r, qc(sys::ButtonShadow), qc(sys::ButtonHighlight), w);
        edge(p, r.adjusted(w, w, -w, -w), QColor(113, 111, 100), qc(sys::ButtonFace), w);
    }
    text(ctx, c);
    p.restore();
}

// Any other style, solid included, gives a solid line.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case border::Dash: return Qt::DashLine;
    case border::Dot: return Qt::DotLine;
    case border::DashDot: return Qt::DashDotLine;
    case border::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

void setDrawMode(QPainter& p, const Control& c)
{
    // Only MaskPen changes the painter; every other mode keeps its default composition, and
    // antialiasing is switched off with the raster operation.
    if (c.drawMode() == drawmode::MaskPen) {
        // The pixel shown is the pen's colour AND the pixel beneath.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.setRenderHint(QPainter::Antialiasing, false);
    }
}

void paintLine(const Ctx& ctx, const Control& c)
{
    // A line with no border style draws nothing at all.
    if (c.borderStyle() == border::None) return;
    QPainter& p = ctx.p;
    p.save();
    const QColor colour = qc(c.borderColor());
    const bool solid = penStyle(c.borderStyle()) == Qt::SolidLine;
    const int w = ctx.px(c.borderWidth());
    setDrawMode(p, c);
    // Only solid horizontal or vertical lines are filled as pixel runs; dashed and slanted lines
    // are stroked with a pen below.
    if (solid && (c.x1() == c.x2() || c.y1() == c.y2())) {
        // Axis-aligned: a run of whole pixels, centred on the design pixel's row or column.
        const double half = kTwipsPerPixel / 2.0;
        if (c.y1() == c.y2()) {
            // Half a design pixel (7.5 twips) is added so the run is centred on the design pixel's
            // row; e.g. y1 = 300 at scale 0.1 with no offset gives yc = 30.75 and, for w = 2, top
            // = lround(29.75) = 30.
            const double yc = ctx.at(0, c.y1() + half).y();
            const int top = roundPx(yc - w / 2.0);
            const int l = roundPx(ctx.at(std::min(c.x1(), c.x2()), 0).x());
            const int rr = roundPx(ctx.at(std::max(c.x1(), c.x2()), 0).x());
            // The run is at least one pixel long, so a line whose ends coincide still shows one
            // pixel.
            p.fillRect(QRect(l, top, std::max(1, rr - l), w), colour);
        } else {
            const double xc = ctx.at(c.x1() + half, 0).x();
            const int left = roundPx(xc - w / 2.0);
            const int t = roundPx(ctx.at(0, std::min(c.y1(), c.y2())).y());
            const int b = roundPx(ctx.at(0, std::max(c.y1(), c.y2())).y());
            p.fillRect(QRect(left, t, w, std::max(1, b - t)), colour);
        }
    } else {
        // Antialiasing stays off under MaskPen, as setDrawMode left it.
        if (c.drawMode() != drawmode::MaskPen) p.setRenderHint(QPainter::Antialiasing);
        // Round caps only when the line is wider than one design pixel; a one-pixel line ends
        // flat.
        QPen pen(colour, ctx.pxf(c.borderWidth()), penStyle(c.borderStyle()),
                 c.borderWidth() > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setPen(pen);
        const double half = kTwipsPerPixel / 2.0;
        p.drawLine(ctx.at(c.x1() + half, c.y1() + half), ctx.at(c.x2() + half, c.y2() + half));
    }
    p.restore();
}

// Transparent, and any style not listed, give no brush.
QBrush fillBrush(const Control& c)
{
    const QColor colour = qc(c.fillColor());
    switch (c.fillStyle()) {
    case fill::Solid: return QBrush(colour);
    case fill::Horizontal: return QBrush(colour, Qt::HorPattern);
    case fill::Vertical: return QBrush(colour, Qt::VerPattern);
    case fill::UpwardDiagonal: return QBrush(colour, Qt::BDiagPattern);
    case fill::DownwardDiagonal: return QBrush(colour, Qt::FDiagPattern);
    case fill::Cross: return QBrush(colour, Qt::CrossPattern);
    case fill::DiagonalCross: return QBrush(colour, Qt::DiagCrossPattern);
    default: return Qt::NoBrush;
    }
}

void paintShape(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    double l = c.left(), t = c.top(), w = c.width(), h = c.height();
    const ShapeType st = c.shape();
    if (st == ShapeType::Square || st == ShapeType::Circle || st == ShapeType::RoundedSquare) {
        const double side = std::min(w, h);  // a square or circle stands centred in its box
        l += (w - side) / 2;
        t += (h - side) / 2;
        w = h = side;
    }
    // A box with no width or height, after squaring, draws nothing.
    if (w <= 0 || h <= 0) return;
    const bool ellipse = st == ShapeType::Oval || st == ShapeType::Circle;
    const bool rounded = st == ShapeType::RoundedRectangle || st == ShapeType::RoundedSquare;
    const QRect snapped = ctx.box(l, t, w, h);
    // Ellipses use the unrounded corners so their curve is smooth; rectangles use the snapped box
    // so their edges fall on whole pixels.
    const QRectF area = ellipse ? QRectF(ctx.at(l, t), ctx.at(l + w, t + h)) : QRectF(snapped);
    // One sixth of the shorter side; e.g. a 60 by 30 pixel area gets a 5 pixel corner radius.
    const double radius = std::min(area.width(), area.height()) / 6;

    p.save();
    p.setRenderHint(QPainter::Antialiasing, ellipse || rounded);
    setDrawMode(p, c);
    const auto fillArea = [&](const QBrush& b, const QRectF& a) {
        p.setPen(Qt::NoPen);
        p.setBrush(b);
        if (ellipse)
            p.drawEllipse(a);
        else if (rounded)
            p.drawRoundedRect(a, radius, radius);
        else
            p.fillRect(a, b);
    };
    // The back colour goes first and the fill pattern over it; pattern brushes leave gaps that
    // show the back colour, or what is beneath when the shape is transparent.
    if (c.opaque()) fillArea(QBrush(qc(c.backColor())), area);
    if (c.fillStyle() != fill::Transparent) fillArea(fillBrush(c), area);
    if (c.borderStyle() != border::None) {
        const double pw = ctx.pxf(c.borderWidth());
        QPen pen(qc(c.borderColor()), pw, penStyle(c.borderStyle()));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The border is inset by half its pen width so the stroke lies wholly inside the area;
        // e.g. a 3 pixel pen moves each edge in by 1.5.
        const QRectF inner = area.adjusted(pw / 2, pw / 2, -pw / 2, -pw / 2);
        if (ellipse)
            p.drawEllipse(inner);
        else if (rounded)
            p.drawRoundedRect(inner, radius, radius);
        else
            p.drawRect(inner);
    }
    p.restore();
}

// Shown instead of artwork when no drawing is registered for a picture control: a grey box, its
// outline, both diagonals and the control's name.
void placeholder(QPainter& p, const QRect& r, const QString& name)
{
    p.save();
    p.fillRect(r, QColor(210, 210, 210));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(Qt::black);
    p.drawText(r, Qt::AlignCenter, name);
    p.restore();
}

void paintPicture(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    const QRect r = ctx.box(c);
    if (r.isEmpty()) return;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // Looked up by the control's display name first and by its own name only if that finds
    // nothing.
    pictures::DrawFn fn = pictures::find(ctx.form.name(), c.displayName());
    if (!fn) fn = pictures::find(ctx.form.name(), c.name());
    if (fn) {
        // Drawn once per size and then copied: the artwork is costly and rarely changes.
        const QSizeF size(c.width(), c.height());
        const auto draw = [&](QPainter& ip, const QRectF& area) {
            // The drawing function works in the control's twips: the transform scales its twip
            // size onto the target pixels.
            ip.setTransform(QTransform(area.width() / size.width(), 0, 0, area.height() / size.height(), area.x(), area.y()),
                            true);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.setRenderHint(QPainter::SmoothPixmapTransform);
            fn(ip, size);
        };
        const QRectF target(ctx.at(c.left(), c.top()), ctx.at(c.left() + size.width(), c.top() + size.height()));
        const QString key = QStringLiteral("picture|%1|%2|%3x%4").arg(ctx.form.name(), c.displayName()).arg(size.width()).arg(size.height());
        if (!drawCached(p, key, target, draw)) {
            p.save();
            draw(p, target);
            p.restore();
        }
    } else {
        placeholder(p, r, c.displayName());
    }
    // A picture box with a border style shows a thin single border around its artwork.
    if (c.borderStyle() != border::None) singleBorder(p, r, Qt::black, ctx.px(1));
    p.restore();
}

void paintFormula(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    const QRect r = ctx.box(c);
    if (r.isEmpty()) return;
    // The formula fills its designed box; the current width cuts it off from the right.
    const Control* d = ctx.form.design(c.name(), c.index());
    const double dw = d ? d->width() : c.width(), dh = d ? d->height() : c.height();
    const QRectF designBox(ctx.at(c.left(), c.top()), ctx.at(c.left() + dw, c.top() + dh));
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setRenderHint(QPainter::Antialiasing);
    // When drawFormula returns false, a dashed outline of the design box with the control's name
    // is drawn in its place.
    if (!drawFormula(p, ctx.form.name(), c.displayName(), designBox)) {
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(designBox).adjusted(0.5, 0.5, -0.5, -0.5));
        p.drawText(designBox, Qt::AlignCenter, c.displayName());
    }
    p.restore();
}

void paintButton(const Ctx& ctx, const Control& c)
{
    QPainter& p = ctx.p;
    const QRect r = ctx.box(c);
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // A raised edge: light over dark on the outside and face over shadow inside, the reverse of
    // the text box's sunken edge.
    p.fillRect(r, qc(c.backColor()));
    const int w = ctx.px(1);
    edge(p, r, qc(sys::ButtonHighlight), QColor(113, 111, 100), w);
    edge(p, r.adjusted(w, w, -w, -w), qc(sys::ButtonFace), qc(sys::ButtonShadow), w);
    text(ctx, c);
    p.restore();
}

void paintControl(const Ctx& ctx, const Control& c)
{
    // A KeyCatcher draws nothing.
    switch (c.kind()) {
    case Kind::Label: paintLabel(ctx, c); break;
    case Kind::TextBox: paintTextBox(ctx, c); break;
    case Kind::Line: paintLine(ctx, c); break;
    case Kind::Shape: paintShape(ctx, c); break;
    case Kind::Picture: paintPicture(ctx, c); break;
    case Kind::Formula: paintFormula(ctx, c); break;
    case Kind::Button: paintButton(ctx, c); break;
    case Kind::KeyCatcher: break;  // never seen
    }
}

// The frame of a window with a title bar over `outer`, its whole area: border, caption, minimise
// and close buttons.
void paintFrame(QPainter& p, double scale, const Form& f, const QRect& outer, bool active)
{
    // The whole window is filled with the border colour first; the title bar and the client area
    // paint over it afterwards.
    p.fillRect(outer, qc(sys::ActiveBorder));
    // One design pixel (15 twips) in device pixels, at least one.
    const int w = std::max(1, roundPx(kTwipsPerPixel * scale));
    edge(p, outer, qc(sys::ButtonFace), QColor(113, 111, 100), w);
    edge(p, outer.adjusted(w, w, -w, -w), qc(sys::ButtonHighlight), qc(sys::ButtonShadow), w);

    FrameParts parts = frameParts(f);  // in the window's own twips from here on
    // frameParts works in screen twips; subtracting the window's corner makes the parts relative
    // to it, matching a window painted at (0, 0).
    for (QRect* r : {&parts.titleBar, &parts.minimize, &parts.close}) r->translate(-f.left(), -f.top());
    const auto snap = [scale](const QRect& r) { return snapBox(scale, r.x(), r.y(), r.width(), r.height()); };
    const QRect bar = snap(parts.titleBar);
    const QColor base = qc(active ? sys::ActiveTitleBar : sys::InactiveTitleBar);
    // A vertical gradient: lighter in the top 15 percent, the base colour in the middle, darker in
    // the bottom 15 percent.
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.15, base);
    g.setColorAt(0.85, base);
    g.setColorAt(1, base.darker(120));
    p.fillRect(bar, g);

    p.save();
    // The painter is scaled so the caption is laid out in twips with a twip-sized font.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font = fonts::twipFont({platform::font::kSans, 9.75, true});
    p.setFont(font);
    p.setPen(Qt::white);
    // The caption starts 120 twips into the bar and its rectangle is 1200 twips narrower than the
    // bar; e.g. a 4680 twip bar leaves 3480 twips for text, clear of the buttons.
    p.drawText(QRectF(parts.titleBar.x() + 120, parts.titleBar.y(), parts.titleBar.width() - 1200,
                      parts.titleBar.height()),
               Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, f.caption());
    p.restore();

    // The two caption buttons.
    const auto button = [&](const QRect& twipRect, bool close) {
        const QRect r = snap(twipRect);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QColor face = close ? QColor(224, 67, 22) : base.lighter(125);
        p.setPen(QPen(Qt::white, std::max(1.0, scale * kTwipsPerPixel)));
        p.setBrush(face);
        const double rad = r.width() / 6.0;
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), rad, rad);
        // The glyph is inset 30 percent of the button's width: the close button draws two
        // diagonals, the minimise button a bar along the bottom from 30 to 55 percent of its
        // width.
        const double m = r.width() * 0.3;
        QPen glyph(Qt::white, std::max(1.5, scale * kTwipsPerPixel * 2), Qt::SolidLine, Qt::SquareCap);
        p.setPen(glyph);
        if (close) {
            p.drawLine(QPointF(r.left() + m, r.top() + m), QPointF(r.right() + 1 - m, r.bottom() + 1 - m));
            p.drawLine(QPointF(r.left() + m, r.bottom() + 1 - m), QPointF(r.right() + 1 - m, r.top() + m));
        } else {
            const double y = r.bottom() + 1 - m;
            p.drawLine(QPointF(r.left() + m, y), QPointF(r.left() + r.width() * 0.55, y));
        }
        p.restore();
    };
    button(parts.minimize, false);
    button(parts.close, true);
}

// The plain way: the window painted straight onto the screen, at its place.
void paintWindow(QPainter& p, const Viewport& v, const Form& f, bool active)
{
    // A window with no pixels is skipped; otherwise the painter is clipped to its rectangle and
    // moved so that pixel (0, 0) of the content falls on the window's corner.
    const QRect wr = windowRect(v, f);
    if (wr.isEmpty()) return;
    p.save();
    p.setClipRect(wr, Qt::IntersectClip);
    p.translate(wr.topLeft());
    paintWindowContent(p, v.scale, f, active, wr.size());
    p.restore();
}

} // namespace

void paintWindowContent(QPainter& p, double scale, const Form& f, bool active, const QSize& area,
                        const QRegion* only)
{
    p.save();
    // The brush origin is reset here so a pattern starts at the window corner rather than the
    // screen origin.
    p.setBrushOrigin(0, 0);  // patterns line up with the window, wherever it stands
    const QRect all(QPoint(0, 0), area);
    if (f.hasFrame()) paintFrame(p, scale, f, all, active);
    // A window without a frame uses its whole area as its client area.
    const QRect cr = f.hasFrame() ? snapBox(scale, f.clientLeft(), f.clientTop(), f.clientWidth(), f.clientHeight()) : all;
    // Clipping to the client area before the fill and the controls keeps them off the frame.
    p.setClipRect(cr, Qt::IntersectClip);
    p.fillRect(cr, qc(f.backColor()));
    const Ctx ctx{{scale, double(f.clientLeft()), double(f.clientTop())}, p, f};
    // With no region every control is painted; with one, the bounding box is tested first and a
    // line is then held to its band, so a slanted line whose box only crosses a corner of the
    // region is skipped.
    const auto reaches = [&](const Control& c) {
        if (!only) return true;
        if (!only->intersects(paintedBounds(scale, f, c))) return false;
        return c.kind() != Kind::Line || only->intersects(paintedArea(scale, f, c));  // a slanted line's band
    };
    // Controls are painted in list order, each later one over the earlier ones; hidden controls
    // are skipped.
    for (const auto& c : f.controls())
        if (c->visible() && reaches(*c)) paintControl(ctx, *c);
    p.restore();
}

namespace {
// A line's end points as it is drawn, and how far its pen and antialiasing reach past them.
struct LineReach {
    QPointF a, b;
    int margin;
};
LineReach lineReach(double scale, const Form& f, const Control& c)
{
    const Place ctx{scale, double(f.clientLeft()), double(f.clientTop())};
    const double half = kTwipsPerPixel / 2.0;
    // The margin is the pen width in pixels, plus 3, plus one design pixel; e.g. at scale 0.1 with
    // width 1, px(1) = 2 and the margin is 2 + 3 + 2 = 7.
    return {ctx.at(c.x1() + half, c.y1() + half), ctx.at(c.x2() + half, c.y2() + half), ctx.px(c.borderWidth()) + 3 + ctx.px(1)};
}
} // namespace

QRect paintedBounds(double scale, const Form& f, const Control& c)
{
    if (c.kind() == Kind::Line) {
        const LineReach r = lineReach(scale, f, c);
        // Normalised because the end points can come in any order.
        return QRectF(r.a, r.b).normalized().toAlignedRect().adjusted(-r.margin, -r.margin, r.margin, r.margin);
    }
    const Place ctx{scale, double(f.clientLeft()), double(f.clientTop())};
    // Any other control may touch its snapped box and two pixels around it.
    return ctx.box(c).adjusted(-2, -2, 2, 2);
}

QRegion paintedArea(double scale, const Form& f, const Control& c)
{
    if (c.kind() != Kind::Line) return paintedBounds(scale, f, c);
    // A slanted line covers a band along it, not its bounding box: short pieces, each with the
    // pen's reach around it.
    const LineReach r = lineReach(scale, f, c);
    const QPointF d = r.b - r.a;
    // One piece per 48 pixels of length, at least one; e.g. a 100 pixel line gives 3 pieces of
    // about 33 pixels each, each grown by the margin. A zero-length line is one piece.
    const int pieces = std::max(1, int(std::ceil(std::hypot(d.x(), d.y()) / 48)));
    QRegion band;
    for (int i = 0; i < pieces; ++i) {
        const QPointF p0 = r.a + d * (double(i) / pieces), p1 = r.a + d * (double(i + 1) / pieces);
        band += QRectF(p0, p1).normalized().toAlignedRect().adjusted(-r.margin, -r.margin, r.margin, r.margin);
    }
    return band;
}

QRect windowRect(const Viewport& v, const Form& f)
{
    // Screen twips, with the viewport's offset and scale, rounded as snap rounds them.
    return v.snap(f.left(), f.top(), f.width(), f.height());
}

Viewport Viewport::fit(const QRectF& t)
{
    // The smaller ratio lets the whole screen fit; the leftover in the other direction is split
    // equally on both sides as bars.
    const double s = std::min(t.width() / kScreenWidth, t.height() / kScreenHeight);
    return {s, t.x() + (t.width() - kScreenWidth * s) / 2, t.y() + (t.height() - kScreenHeight * s) / 2};
}

QRect Viewport::snap(double left, double top, double width, double height) const
{
    // The same rounding of both edges as snapBox, after adding the viewport's offset.
    const int x0 = roundPx(ox + left * scale), y0 = roundPx(oy + top * scale);
    const int x1 = roundPx(ox + (left + width) * scale), y1 = roundPx(oy + (top + height) * scale);
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

FrameParts frameParts(const Form& f)
{
    FrameParts parts;
    // E.g. a window at left 0 that is 4800 twips wide: the bar starts at 60 and is 4680 wide and
    // 375 high, the buttons are 315 square with their top at 90, close starts at 60 + 4680 - 30 -
    // 315 = 4395 and minimise at 4395 - 30 - 315 = 4050.
    parts.titleBar = QRect(f.left() + 60, f.top() + 60, f.width() - 120, 375);
    const int side = 315, gap = 30;
    const int top = parts.titleBar.y() + (parts.titleBar.height() - side) / 2;
    parts.close = QRect(parts.titleBar.x() + parts.titleBar.width() - gap - side, top, side, side);
    parts.minimize = QRect(parts.close.x() - gap - side, top, side, side);
    return parts;
}

void paintScreen(QPainter& p, const QRectF& target, const Screen& screen)
{
    p.save();
    const Viewport v = Viewport::fit(target);
    const QRect desk = v.snap(0, 0, kScreenWidth, kScreenHeight);
    const auto& windows = screen.windows();
    // Every window paints its whole rectangle, so the bars and the desktop are filled only where
    // no window stands: at 4K each full-screen fill costs about a millisecond.
    QRegion bars = QRegion(target.toAlignedRect()).subtracted(desk);
    for (const QRect& r : bars) p.fillRect(r, Qt::black);
    QRegion backdrop(desk);
    for (const Form* f : windows)
        if (f->loaded() && f->visible()) backdrop -= v.snap(f->left(), f->top(), f->width(), f->height());
    const QColor desktop = qc(sys::Desktop);
    for (const QRect& r : backdrop) p.fillRect(r, desktop);
    // Clipping to the desk keeps windows that stand partly off the screen out of the bars.
    p.setClipRect(desk);
    // The list is walked from its end, so the first window in screen.windows() is painted last and
    // stands on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const Form& f = **it;
        if (f.loaded() && f.visible()) paintWindow(p, v, f, screen.activeWindow() == &f);
    }
    p.restore();
}

QImage renderImage(const platform::Screen& screen, int width, int height)
{
    // Every pixel is painted: the bars cover the image outside the desk, and the desktop and
    // windows cover the desk.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    paintScreen(p, QRectF(0, 0, width, height), screen);
    p.end();
    return image;
}

} // namespace render

#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <QRegion>

namespace platform {
class Screen;
class Form;
class Control;
}

namespace render {

// The uniform twips-to-pixels mapping of the screen into target: scaled to fit, centred, with
// black bars where the aspect ratios differ.
struct Viewport {
    double scale = 1.0;  // pixels per twip
    double ox = 0, oy = 0;
    static Viewport fit(const QRectF& target);
    QPointF toPixels(double x, double y) const { return {ox + x * scale, oy + y * scale}; }
    QPointF toTwips(QPointF px) const { return {(px.x() - ox) / scale, (px.y() - oy) / scale}; }
    // The device rectangle of a twip box, edges rounded to whole pixels.
    QRect snap(double left, double top, double width, double height) const;
    QTransform transform() const { return QTransform(scale, 0, 0, scale, ox, oy); }
};

// Paints the whole screen: the bars, the desktop, then every visible window in z-order, each
// clipped to its rectangle, with its controls in their z-order.
void paintScreen(QPainter& p, const QRectF& target, const platform::Screen& screen);

// The screen as an image of width x height pixels.
QImage renderImage(const platform::Screen& screen, int width, int height);

// Where a window stands on the device.
QRect windowRect(const Viewport& v, const platform::Form& f);

// Paints one window as if its top-left corner stood at pixel (0, 0), at `scale` pixels per
// twip, covering `area` (the window's pixels; a window without a frame fills all of it with its
// colour, a framed window draws its frame around it). What a window shows is placed relative to
// its own corner, so the picture is the same wherever the window stands and however much of it
// shows. With `only`, the controls that reach into no part of it are left out.
void paintWindowContent(QPainter& p, double scale, const platform::Form& f, bool active, const QSize& area,
                        const QRegion* only = nullptr);

// The pixels a control may touch when its window is painted at (0, 0): its box, or the reach of
// its pen, with a margin for antialiasing.
QRect paintedBounds(double scale, const platform::Form& f, const platform::Control& c);
// The same more closely: a slanted line's band along its length rather than its bounding box.
QRegion paintedArea(double scale, const platform::Form& f, const platform::Control& c);

// The title bar of a framed window, in screen twips: the bar itself and its two buttons.
struct FrameParts {
    QRect titleBar, minimize, close;
};
FrameParts frameParts(const platform::Form& f);

} // namespace render

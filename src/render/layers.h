#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>

#include "render/render.h"

namespace platform {
class Screen;
class Form;
}

namespace render {

// Paints the screen from one image per window, the same picture pixel for pixel as paintScreen.
//
// Each window is painted into its own image at the output's resolution, with its corner at
// (0, 0), and the image is kept while what the window shows is unchanged; a frame copies the
// images in z-order. A window that only moves or changes size (a zoom) is copied again, never
// painted: its image holds the whole window at its design size and the frame shows as much of
// it as the window's current size reveals (a thumbnail is first painted at its own size, and at
// its design size in idle time: prepareAhead). A change inside a window (a letter typed, a cell
// coloured) repaints only the controls it touches, within the pixels they cover. update() says
// which pixels of the output changed, so that a window repaints only those.
class Layers {
public:
    struct Counts {
        long long fullRenders = 0;     // window images painted whole
        long long partialRenders = 0;  // window images repainted in part
        long long pixelsRendered = 0;  // pixels of window images painted, in all
    };

    Layers();
    ~Layers();
    Layers(const Layers&) = delete;
    Layers& operator=(const Layers&) = delete;

    // Brings every image up to date with the screen for an output of `size` pixels and returns
    // the part of the output that differs from the frame of the last update (all of it the
    // first time, or after the size changed).
    QRegion update(const platform::Screen& screen, const QSize& size);
    // Copies the frame of the last update onto p, within clip (output pixels): the bars, the
    // desktop and the window images in z-order.
    void compose(QPainter& p, const QRegion& clip) const;
    // Both, for the whole output; returns what update() returned.
    QRegion paint(QPainter& p, const platform::Screen& screen, const QSize& size);
    // Work for idle time: brings one window painted at its thumbnail size to its design size,
    // so that its zoom paints nothing. Returns whether it did any (call it again until false).
    // The frame does not change.
    bool prepareAhead();

    const Counts& counts() const { return counts_; }
    // Drops every image: the next update paints every window whole.
    void clear();
    // Forgets the picture of one window: the next update paints it whole (into the same memory).
    void drop(const platform::Form& f);

private:
    struct Layer;
    struct Shown {
        const platform::Form* form;
        const Layer* layer;
        QRect rect;  // where the window stands on the output
    };

    QRegion bring(Layer& layer, const platform::Form& f, bool active, const QSize& area, bool upgrade);
    QSize pixelsFor(double w, double h) const;

    QSize size_;
    Viewport viewport_;
    double scale_ = 0;
    QRect desk_;
    std::map<const platform::Form*, std::unique_ptr<Layer>> layers_;
    std::vector<Shown> shown_;  // bottom first
    const platform::Form* active_ = nullptr;
    Counts counts_;
};

} // namespace render

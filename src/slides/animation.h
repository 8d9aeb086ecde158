#pragma once

#include "platform/control.h"

namespace slides {

// A straight glide of a control from where it stands now to a target in n equal steps:
// frame i puts it at start + (target - start) / n * i, so frame n lands exactly on the target
// and a glide back computed the same way lands exactly on the start.
class Glide {
public:
    Glide(platform::Control& c, double toLeft, double toTop, int frames = 100)
        : c_(c), x0_(c.left()), y0_(c.top()), x1_(toLeft), y1_(toTop), n_(frames)
    {
    }
    void frame(int i) const { c_.move(x0_ + (x1_ - x0_) / n_ * i, y0_ + (y1_ - y0_) / n_ * i); }

private:
    platform::Control& c_;
    double x0_, y0_, x1_, y1_;
    int n_;
};

} // namespace slides

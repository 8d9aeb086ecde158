#pragma once

#include <functional>

#include <QString>

#include "platform/control.h"

namespace platform {

class Screen;

// The lecture's animation vocabulary: every frame loop, glide and typed caption of the zoom and
// of the slides goes through these, so that the arithmetic of a frame is written once.
namespace anim {

// Frame i of n on the straight way from a to b: a + (b - a) / n * i. Frame n lands exactly on b,
// and the same frames computed from b back to a land exactly on a.
constexpr double lerp(double a, double b, int n, int i)
{
    return a + (b - a) / n * i;
}

// Runs perFrame(i) for i = 1 ... n, each frame followed by a wait of `wait` hundredths; where
// given, afterWait(i) runs after the frame's wait (for the bar of slides that widen it last).
void frames(Screen& screen, int n, double wait, const std::function<void(int)>& perFrame,
            const std::function<void(int)>& afterWait = {});

// A straight glide of a control from where it stands now to a target in n equal frames:
// frame i puts it at lerp(start, target, n, i).
class Glide {
public:
    Glide(Control& c, double toLeft, double toTop, int n = 100)
        : c_(c), x0_(c.left()), y0_(c.top()), x1_(toLeft), y1_(toTop), n_(n)
    {
    }
    void frame(int i) const { c_.move(lerp(x0_, x1_, n_, i), lerp(y0_, y1_, n_, i)); }

private:
    Control& c_;
    double x0_, y0_, x1_, y1_;
    int n_;
};

// When a typed letter's bar growth happens: before the letter's wait (most slides) or after it.
enum class BarOrder { WidenThenWait, WaitThenWiden };

// Types text into c letter by letter: c is cleared and shown, then for k = 1 ... length the k-th
// character is appended, perLetter(k) runs (the bar's growth) and the slide waits `wait`
// hundredths, in the order given.
void typeText(Screen& screen, Control& c, const QString& text, double wait,
              const std::function<void(int)>& perLetter = {}, BarOrder order = BarOrder::WidenThenWait);

} // namespace anim
} // namespace platform

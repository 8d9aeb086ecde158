#pragma once

#include <map>

#include "platform/input.h"

namespace platform {

class Screen;

// The clock and the event pump behind waitHundredths. The real pacer reads a monotonic clock
// in ticks of 1/64 s and blocks until the next tick or event; the virtual pacer below advances
// one tick per pump, so animations run instantly and exactly in tests and in the probe.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Monotonic time in hundredths of a second.
    virtual double nowHundredths() = 0;
    // Handle the pending events once (every handler that is due runs now).
    virtual void pump() = 0;
};

inline constexpr int kTicksPerSecond = 64;
inline constexpr double kHundredthsPerTick = 100.0 / kTicksPerSecond;

class VirtualPacer final : public Pacer {
public:
    explicit VirtualPacer(Screen& screen) : screen_(screen) {}

    double nowHundredths() override { return double(pumps_) * kHundredthsPerTick; }
    void pump() override;

    long long pumps() const { return pumps_; }
    // Delivers input to the screen when the pump counter reaches atPump (absolute).
    void schedule(long long atPump, InputEvent e);
    bool hasScheduled() const { return !scheduled_.empty(); }
    // Removes and returns everything still scheduled, in order.
    std::vector<InputEvent> takeScheduled();

private:
    Screen& screen_;
    long long pumps_ = 0;
    std::multimap<long long, InputEvent> scheduled_;
};

} // namespace platform

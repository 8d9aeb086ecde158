#pragma once

#include <functional>

#include <QElapsedTimer>
#include <QTimer>

#include "platform/pacer.h"

namespace app {

// The wall clock in ticks of 1/64 s. A pump paints the frame if the model changed, then blocks
// in the Qt event loop until the next tick or the next event: nothing spins.
class RealPacer final : public platform::Pacer {
public:
    explicit RealPacer(std::function<void()> paintIfChanged);

    double nowHundredths() override;
    void pump() override;

private:
    long long tick() const;

    QElapsedTimer clock_;
    QTimer wake_;
    std::function<void()> paintIfChanged_;
};

} // namespace app

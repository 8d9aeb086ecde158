/*
 * Keeps the lecture's clock with a QElapsedTimer started at construction and converts nanoseconds
 * to ticks by integer division. pump paints, arms the single-shot precise timer for the next tick
 * boundary, then blocks in processEvents until that timer or another event arrives.
 */
#include "app/real_pacer.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace app {

RealPacer::RealPacer(std::function<void()> paintIfChanged) : paintIfChanged_(std::move(paintIfChanged))
{
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

long long RealPacer::tick() const
{
    return clock_.nsecsElapsed() * platform::kTicksPerSecond / 1000000000LL;
}

double RealPacer::nowHundredths()
{
    return double(tick()) * platform::kHundredthsPerTick;
}

void RealPacer::pump()
{
    if (paintIfChanged_) paintIfChanged_();
    // Wake at the next tick at the latest; any event wakes earlier.
    const long long next = tick() + 1;
    const long long nsToNext = next * 1000000000LL / platform::kTicksPerSecond - clock_.nsecsElapsed();
    // Rounded up to whole milliseconds, with a minimum of 1, so the wake never comes before the
    // boundary.
    wake_.start(int(std::max(1LL, (nsToNext + 999999) / 1000000)));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents();
}

} // namespace app

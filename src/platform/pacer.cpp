/*
 * Advances the virtual clock one tick per pump, delivering each scheduled input whose pump number
 * has been reached, in key order.
 */
#include "platform/pacer.h"

#include "platform/screen.h"

namespace platform {

void VirtualPacer::pump()
{
    ++pumps_;
    while (!scheduled_.empty() && scheduled_.begin()->first <= pumps_) {
        InputEvent e = scheduled_.begin()->second;
        // Removed before delivery, because the delivered command may wait and pump again, and that
        // pump must not see this event.
        scheduled_.erase(scheduled_.begin());
        screen_.deliver(e);
    }
}

void VirtualPacer::schedule(long long atPump, InputEvent e)
{
    scheduled_.emplace(atPump, std::move(e));
}

std::vector<InputEvent> VirtualPacer::takeScheduled()
{
    std::vector<InputEvent> out;
    for (auto& [at, e] : scheduled_) out.push_back(e);
    scheduled_.clear();
    return out;
}

} // namespace platform

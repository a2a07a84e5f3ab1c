#include "ManualClock.h"

#include "Timer.h"

#include <algorithm>
#include <limits>

namespace platform {

void ManualClock::start(Timer& timer, int intervalMs)
{
    stop(timer);
    entries_.push_back({&timer, now_ + intervalMs, intervalMs, nextOrder_++});
}

void ManualClock::stop(Timer& timer)
{
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void ManualClock::processEvents()
{
    fireNext(std::numeric_limits<std::int64_t>::max());
}

void ManualClock::advance(std::int64_t ms)
{
    const std::int64_t target = now_ + ms;
    while (fireNext(target)) {
    }
    now_ = std::max(now_, target);
}

bool ManualClock::fireNext(std::int64_t limit)
{
    // A timer whose handler is running waits, as it would on the real clock.
    auto next = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->timer->isInHandler() || it->due > limit)
            continue;
        if (next == entries_.end() || it->due < next->due ||
            (it->due == next->due && it->order < next->order))
            next = it;
    }
    if (next == entries_.end())
        return false;
    now_ = std::max(now_, next->due);
    // Like Qt's precise timers: keep the phase, but skip periods missed while
    // a nested event pump held the clock past them.
    next->due += next->interval;
    if (next->due < now_)
        next->due = now_ + next->interval;
    Timer* timer = next->timer; // the handler may start or stop timers
    timer->fire();
    return true;
}

} // namespace platform

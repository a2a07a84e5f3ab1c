// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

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
    std::erase_if(paused_, [&](const Entry& e) { return e.timer == &timer; });
}

void ManualClock::pause(Timer& timer)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.timer == &timer; });
    if (it == entries_.end())
        return;
    Entry kept = *it;
    // A timer whose handler has held the clock past its due time is due at once.
    kept.due = std::max<std::int64_t>(0, kept.due - now_);
    entries_.erase(it);
    paused_.push_back(kept);
}

void ManualClock::resume(Timer& timer)
{
    const auto it = std::find_if(paused_.begin(), paused_.end(),
                                 [&](const Entry& e) { return e.timer == &timer; });
    if (it == paused_.end())
        return;
    Entry entry = *it;
    entry.due += now_;
    paused_.erase(it);
    entries_.push_back(entry);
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

std::optional<std::int64_t> ManualClock::nextDue() const
{
    std::optional<std::int64_t> due;
    for (const Entry& e : entries_)
        if (!e.timer->isInHandler() && (!due || e.due < *due))
            due = e.due;
    return due;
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

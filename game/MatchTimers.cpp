// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MatchTimers.h"

#include <algorithm>

void MatchTimers::setInterval(Id id, long ms)
{
    Timer& t = at(id);
    // Example: 70000 becomes 65535 and -5 becomes 0, and a 0 interval stops the timer through
    // update.
    ms = std::clamp(ms, 0L, maxInterval);
    if (ms == t.interval)
        return;
    t.interval = ms;
    t.kept = false;
    // Cleared so that update starts it afresh, with a new due moment and a new order, whenever it
    // should run; a kept rest is dropped, so a paused timer resumes with a full period.
    t.running = false;
    update(t);
}

void MatchTimers::setEnabled(Id id, bool enabled)
{
    Timer& t = at(id);
    if (enabled == t.enabled)
        return;
    t.enabled = enabled;
    t.kept = false;
    update(t);
}

void MatchTimers::setPaused(Id id, bool paused)
{
    Timer& t = at(id);
    if (paused == t.paused)
        return;
    t.paused = paused;
    if (paused && t.running) {
        t.running = false;
        t.kept = true;
        // Example: due at 1500 when paused at 1200 keeps 300; resumed at 5000 it is due at 5300,
        // and its order is untouched.
        t.due = std::max<std::int64_t>(0, t.due - now_);
    } else if (!paused && t.kept) {
        // Resumed in its old place among timers due together.
        t.kept = false;
        t.running = true;
        t.due += now_;
    } else {
        // A pause or resume of a timer that held no rest only rechecks whether it should run.
        update(t);
    }
}

void MatchTimers::update(Timer& t)
{
    const bool shouldRun = t.enabled && t.interval > 0 && !t.paused;
    if (shouldRun == t.running)
        return;
    t.running = shouldRun;
    if (t.running)
        start(t);
}

void MatchTimers::start(Timer& t)
{
    t.due = now_ + t.interval;
    t.order = nextOrder_++;
}

std::optional<MatchTimers::Id> MatchTimers::takeNext(std::int64_t limit)
{
    std::optional<Id> next;
    for (int i = 0; i < count; ++i) {
        const Timer& t = timers_[std::size_t(i)];
        if (!t.running || t.due > limit)
            continue;
        // Earliest due wins; a tie goes to the lower start order.
        if (!next || t.due < (*this)[*next].due ||
            (t.due == (*this)[*next].due && t.order < (*this)[*next].order))
            next = Id(i);
    }
    if (!next)
        return std::nullopt;
    Timer& t = at(*next);
    now_ = std::max(now_, t.due);
    // One period on: a timer several periods behind `limit` is taken once per call, one call for
    // each missed period.
    t.due += t.interval;
    return next;
}

void MatchTimers::reach(std::int64_t moment)
{
    now_ = std::max(now_, moment);
}

std::optional<std::int64_t> MatchTimers::nextDue() const
{
    std::optional<std::int64_t> due;
    for (const Timer& t : timers_)
        if (t.running && (!due || t.due < *due))
            due = t.due;
    return due;
}

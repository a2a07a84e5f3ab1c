// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkClock.h"

#include <algorithm>

namespace net {

NetworkClock::NetworkClock(platform::Clock& base, std::function<std::int64_t()> realMs)
    : base_(base)
    , realMs_(std::move(realMs))
    , startLag_(realMs_())
    , lag_(startLag_)
{
}

void NetworkClock::take(platform::Timer& timer)
{
    if (!owns(timer))
        own_.push_back(&timer);
}

bool NetworkClock::owns(const platform::Timer& timer) const
{
    return std::find(own_.begin(), own_.end(), &timer) != own_.end();
}

void NetworkClock::setLimit(std::int64_t ms)
{
    if (ms <= limit_)
        return;
    // The time held so far is not made up: virtual time goes on from the old limit.
    lag_ += heldMs();
    limit_ = ms;
}

std::int64_t NetworkClock::allowed() const
{
    return std::min(realMs_() - lag_, limit_);
}

std::int64_t NetworkClock::heldMs() const
{
    return std::max<std::int64_t>(0, realMs_() - lag_ - limit_);
}

std::int64_t NetworkClock::msUntilNext() const
{
    const auto due = nextDue();
    if (!due || *due > limit_)
        return -1;
    return std::max<std::int64_t>(0, *due - (realMs_() - lag_));
}

void NetworkClock::runDue()
{
    if (pumps_ > 0)
        return;
    ++depth_;
    while (fireNext(allowed())) {
    }
    --depth_;
}

void NetworkClock::processEvents()
{
    ++depth_;
    ++pumps_;
    if (!fireNext(allowed())) {
        if (beforeSleep)
            beforeSleep(msUntilNext());
        base_.processEvents();
    }
    --pumps_;
    --depth_;
}

void NetworkClock::start(platform::Timer& timer, int intervalMs)
{
    if (owns(timer))
        ManualClock::start(timer, intervalMs);
    else
        base_.start(timer, intervalMs);
}

void NetworkClock::stop(platform::Timer& timer)
{
    if (owns(timer))
        ManualClock::stop(timer);
    else
        base_.stop(timer);
}

void NetworkClock::pause(platform::Timer& timer)
{
    if (owns(timer))
        ManualClock::pause(timer);
    else
        base_.pause(timer);
}

void NetworkClock::resume(platform::Timer& timer)
{
    if (owns(timer))
        ManualClock::resume(timer);
    else
        base_.resume(timer);
}

} // namespace net

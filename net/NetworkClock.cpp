// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkClock.h"

#include <algorithm>

namespace net {

NetworkClock::NetworkClock(std::function<std::int64_t()> realMs)
    : realMs_(std::move(realMs))
    , startLag_(realMs_())
    , lag_(startLag_)
{
}

void NetworkClock::setLimit(std::int64_t ms)
{
    if (ms <= limit_)
        return;
    // The time held so far is not made up: virtual time goes on from the old limit.
    lag_ += heldMs();
    limit_ = ms;
}

std::int64_t NetworkClock::now() const
{
    return std::min(realMs_() - lag_, limit_);
}

std::int64_t NetworkClock::heldMs() const
{
    return std::max<std::int64_t>(0, realMs_() - lag_ - limit_);
}

std::int64_t NetworkClock::msUntil(std::int64_t moment) const
{
    if (moment > limit_)
        return -1;
    return std::max<std::int64_t>(0, moment - (realMs_() - lag_));
}

} // namespace net

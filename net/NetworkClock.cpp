// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkClock.h"

#include <algorithm>
#include <cmath>

namespace net {

NetworkClock::NetworkClock(std::function<std::int64_t()> realMs)
    : realMs_(std::move(realMs))
    , anchorReal_(realMs_())
{
}

double NetworkClock::unlimited() const
{
    // Example: an anchor at 1000 plus 400 real ms at rate 0.95 gives 1380.
    return anchorVirtual_ + double(realMs_() - anchorReal_) * rate_;
}

void NetworkClock::rebase()
{
    const std::int64_t held = heldMs();
    stalled_ += held;
    // While held, the new anchor is the limit itself, so the held time is dropped, not made up.
    // That time is added to stalled_ first.
    anchorVirtual_ = held > 0 ? double(limit_) : unlimited();
    anchorReal_ = realMs_();
}

void NetworkClock::startAt(std::int64_t ms)
{
    anchorVirtual_ = double(ms);
    anchorReal_ = realMs_();
    // The limit is raised to the start so that starting ahead does not count as a hold.
    limit_ = std::max(limit_, ms);
}

void NetworkClock::setLimit(std::int64_t ms)
{
    // The limit only rises; a lower one is ignored.
    if (ms <= limit_)
        return;
    // The time held so far is not made up: virtual time goes on from the old limit.
    if (heldMs() > 0)
        rebase();
    limit_ = ms;
}

void NetworkClock::setSlowdown(int percent)
{
    // The rate stays between 0.5 and 1, so dividing by it is always defined.
    percent = std::clamp(percent, 0, 50);
    if (percent == slowdown_)
        return;
    rebase();
    slowdown_ = percent;
    rate_ = 1.0 - percent / 100.0;
}

std::int64_t NetworkClock::now() const
{
    return std::min(std::int64_t(std::floor(unlimited())), limit_);
}

std::int64_t NetworkClock::heldMs() const
{
    const double over = unlimited() - double(limit_);
    // Virtual time beyond the limit is turned back into real ms: 19 virtual ms at rate 0.95 is 20
    // real ms.
    return over > 0 ? std::int64_t(std::floor(over / rate_)) : 0;
}

std::int64_t NetworkClock::msUntil(std::int64_t moment) const
{
    if (moment > limit_)
        return -1;
    // Rounding up ensures that waiting this long reaches the moment; a moment already passed gives
    // 0.
    return std::max<std::int64_t>(0,
                                  std::int64_t(std::ceil((double(moment) - unlimited()) / rate_)));
}

} // namespace net

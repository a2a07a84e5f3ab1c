// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace net {

// Virtual time for network play: it follows real time but never passes the
// limit, the last moment for which both players' inputs are known. Time held
// at the limit is not made up afterwards.
class NetworkClock {
public:
    explicit NetworkClock(std::function<std::int64_t()> realMs);

    void setLimit(std::int64_t ms);

    // The virtual moment the game may be played up to now.
    std::int64_t now() const;
    // Real milliseconds until virtual time reaches `moment`; -1 while it
    // cannot before the limit moves.
    std::int64_t msUntil(std::int64_t moment) const;

    // Total real time virtual time has been held at the limit, and how long
    // the present hold has lasted (0 when not held).
    std::int64_t stalledMs() const { return lag_ - startLag_ + heldMs(); }
    std::int64_t heldMs() const;

private:
    std::function<std::int64_t()> realMs_;
    std::int64_t limit_ = 0;
    std::int64_t startLag_;
    std::int64_t lag_; // real time of virtual 0, moved on by every hold
};

} // namespace net

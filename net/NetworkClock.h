// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

namespace net {

// Virtual time for network play: it follows real time but never passes the
// limit, the last moment the game may be played ahead of the other player.
// Time held at the limit is not made up afterwards. The machine that runs
// ahead of the other slows its clock a little until the other catches up.
class NetworkClock {
public:
    explicit NetworkClock(std::function<std::int64_t()> realMs);

    // Virtual time starts at `ms` rather than 0 (before anything else).
    void startAt(std::int64_t ms);
    void setLimit(std::int64_t ms);
    // Virtual time runs this many percent slower than real time (0: as fast).
    void setSlowdown(int percent);

    // The virtual moment the game may be played up to now.
    std::int64_t now() const;
    // Real milliseconds until virtual time reaches `moment`; -1 while it
    // cannot before the limit moves.
    std::int64_t msUntil(std::int64_t moment) const;

    // Total real time virtual time has been held at the limit, and how long
    // the present hold has lasted (0 when not held).
    std::int64_t stalledMs() const { return stalled_ + heldMs(); }
    std::int64_t heldMs() const;

private:
    // Virtual time as it would be without the limit.
    double unlimited() const;
    // Starts counting again from now, at the present rate.
    void rebase();

    std::function<std::int64_t()> realMs_;
    std::int64_t limit_ = 0;
    std::int64_t anchorReal_;
    double anchorVirtual_ = 0;
    double rate_ = 1;
    int slowdown_ = 0;
    std::int64_t stalled_ = 0;
};

} // namespace net

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ManualClock.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace net {

// Virtual time for network play. The game's timers fire in exactly the order
// and at the virtual moments the manual clock would give them, so both
// machines play the same game; virtual time follows real time but never
// passes the limit, the last moment for which both players' inputs are known.
// Time held at the limit is not made up afterwards. Every other timer (sound,
// announcements) stays on the clock this one stands in for.
class NetworkClock : public platform::ManualClock {
public:
    NetworkClock(platform::Clock& base, std::function<std::int64_t()> realMs);

    // The timers that run on virtual time; take them before they start.
    void take(platform::Timer& timer);
    bool owns(const platform::Timer& timer) const;

    void setLimit(std::int64_t ms);

    // Fires every game timer due by now, one at a time. While a wait inside
    // one of them pumps events (the countdown), it fires nothing: the wait's
    // own pump fires them one by one, so that it sees the moment its
    // condition holds.
    void runDue();
    // Real milliseconds until the next game timer may fire; -1 while none
    // can before the limit moves.
    std::int64_t msUntilNext() const;
    // Called before the pump of a wait sleeps, with msUntilNext().
    std::function<void(std::int64_t ms)> beforeSleep;

    // Total real time virtual time has been held at the limit, and how long
    // the present hold has lasted (0 when not held).
    std::int64_t stalledMs() const { return lag_ - startLag_ + heldMs(); }
    std::int64_t heldMs() const;
    // A pump or runDue is on the stack: the clock must outlive it.
    bool busy() const { return depth_ > 0; }

    void start(platform::Timer& timer, int intervalMs) override;
    void stop(platform::Timer& timer) override;
    void pause(platform::Timer& timer) override;
    void resume(platform::Timer& timer) override;
    void processEvents() override;

private:
    // The virtual moment timers may fire up to now.
    std::int64_t allowed() const;

    platform::Clock& base_;
    std::function<std::int64_t()> realMs_;
    std::vector<const platform::Timer*> own_;
    std::int64_t limit_ = 0;
    std::int64_t startLag_;
    std::int64_t lag_; // real time of virtual 0, moved on by every hold
    int depth_ = 0;
    int pumps_ = 0;
};

} // namespace net

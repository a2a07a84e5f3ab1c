// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// Virtual time for tests: nothing happens until advance() or processEvents(),
// and then due timers fire in order of their due time (ties: the one started
// first). A whole game plays in milliseconds, the same way every time.
class ManualClock : public Clock {
public:
    void start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;
    void pause(Timer& timer) override;
    // The timer keeps its place among timers due at the same moment.
    void resume(Timer& timer) override;
    // Moves to the next due timer and fires it (the event pump of a wait).
    void processEvents() override;

    // Fires every timer due within the next ms milliseconds, in order.
    void advance(std::int64_t ms);
    // Fires due timers until pred() holds or maxMs have passed; true if it held.
    template <class Pred> bool advanceUntil(Pred pred, std::int64_t maxMs)
    {
        const std::int64_t limit = now_ + maxMs;
        while (!pred()) {
            if (!fireNext(limit))
                return false;
        }
        return true;
    }

    std::int64_t now() const override { return now_; }

protected:
    // Fires the next timer due by limit, if any.
    bool fireNext(std::int64_t limit);
    // When the next timer that may fire is due; none: no timer runs.
    std::optional<std::int64_t> nextDue() const;

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::int64_t interval;
        std::uint64_t order;
    };

    std::vector<Entry> entries_;
    std::vector<Entry> paused_; // due: the rest of the period, counted from the resume
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

} // namespace platform

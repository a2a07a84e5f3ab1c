// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

// The match's six timers on the match's own virtual time, with the rules of
// the program's timers: an interval of 0 or a disabled timer does not run; a
// new interval restarts the period, enabling a running timer does not; a
// paused timer keeps the rest of its period and fires when that has passed
// after the resume. Timers due at the same moment fire in the order they
// were started.
class MatchTimers {
public:
    enum Id { Timer1, Timer2, Timer3, Timer4, Timer5, WaitTimer, count };

    struct Timer {
        long interval = 0;
        bool enabled = true;
        bool paused = false;
        bool running = false;    // enabled, a non-zero interval and not paused
        bool kept = false;       // paused while running: `due` holds the rest of the period
        std::int64_t due = 0;    // the next firing (running), or the rest (kept)
        std::uint64_t order = 0; // when it was started, among timers due together

        bool isEnabled() const { return enabled; }
        bool isRunning() const { return running; }
        bool isPaused() const { return paused; }
        bool operator==(const Timer&) const = default;
    };

    static constexpr long maxInterval = 65535;

    const Timer& operator[](Id id) const { return timers_[std::size_t(id)]; }

    // Outside 0..maxInterval is taken as the nearest value in it.
    void setInterval(Id id, long ms);
    void setEnabled(Id id, bool enabled);
    void setPaused(Id id, bool paused);

    std::int64_t now() const { return now_; }
    // The timer due next at or before `limit`, moved on by its period and
    // with the time set to its moment; none when nothing is due by then.
    std::optional<Id> takeNext(std::int64_t limit);
    // Time goes on to `moment` (never back).
    void reach(std::int64_t moment);
    // When the next running timer is due; none when none runs.
    std::optional<std::int64_t> nextDue() const;

    bool operator==(const MatchTimers&) const = default;

    // Every field by reference (const or not), in a fixed order.
    template <class Self, class Visit> static void walk(Self& timers, Visit&& visit)
    {
        for (auto& t : timers.timers_) {
            visit(t.interval);
            visit(t.enabled);
            visit(t.paused);
            visit(t.running);
            visit(t.kept);
            visit(t.due);
            visit(t.order);
        }
        visit(timers.now_);
        visit(timers.nextOrder_);
    }

private:
    Timer& at(Id id) { return timers_[std::size_t(id)]; }
    void update(Timer& t);
    void start(Timer& t);

    std::array<Timer, count> timers_{};
    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
};

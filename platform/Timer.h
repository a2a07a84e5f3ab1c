// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace platform {

// A timer control: while enabled with a non-zero interval it calls its handler
// every interval milliseconds on the clock of the runtime. A handler that is
// still running is not entered again by a nested event pump.
class Timer {
public:
    static constexpr long maxInterval = 65535;

    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }
    const std::function<void()>& handler() const { return handler_; }

    long interval() const { return interval_; }
    // Raises RuntimeError (InvalidPropertyValue) for an interval a timer cannot take.
    static void checkInterval(long ms);
    // 0 stops the timer. Outside 0..65535 raises RuntimeError (InvalidPropertyValue).
    // A new value restarts the period; the value it already has changes nothing.
    void setInterval(long ms);

    bool isEnabled() const { return enabled_; }
    // Enabling a timer that is already enabled does not restart its period.
    void setEnabled(bool enabled);

    // A paused timer does not tick. On resume it fires when the rest of the
    // period it was in has passed, then every interval as before, so a pause
    // neither loses nor gains time. Interval and Enabled are kept while
    // paused and may still be changed: a new interval, or Enabled turned off,
    // drops that rest, so a timer enabled or given a new interval while paused
    // starts a full period on resume.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    // Ticking now: enabled, a non-zero interval and not paused.
    bool isRunning() const { return running_; }
    bool isInHandler() const { return inHandler_; }

    // Called by the clock when the period has elapsed.
    void fire();

private:
    void update();
    void dropKeptPeriod();

    std::function<void()> handler_;
    long interval_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool paused_ = false;
    bool kept_ = false; // paused while running: the clock keeps the rest of the period
    bool inHandler_ = false;
};

} // namespace platform

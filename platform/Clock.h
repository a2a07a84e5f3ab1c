// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace platform {

class Timer;

// Runs timers and pumps events. The real clock runs on Qt's timers; the manual
// clock advances virtual time only when a test says so.
class Clock {
public:
    virtual ~Clock() = default;

    // Starts (or restarts) the timer's period from now; it then fires every intervalMs.
    virtual void start(Timer& timer, int intervalMs) = 0;
    // Also forgets the rest of a period that pause() kept.
    virtual void stop(Timer& timer) = 0;
    // Stops a running timer and keeps the rest of the period it is in.
    virtual void pause(Timer& timer) = 0;
    // Starts a paused timer again: it fires when the kept rest of its period
    // has passed, then every interval as before.
    virtual void resume(Timer& timer) = 0;

    // Delivers pending events. The real clock sleeps until at least one arrives;
    // the manual clock moves on to the next due timer and fires it.
    virtual void processEvents() = 0;

    // Milliseconds since the clock was made: the moment timers and the game
    // agree on.
    virtual std::int64_t now() const = 0;
};

} // namespace platform

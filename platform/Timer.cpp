// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timer.h"

#include "Clock.h"
#include "Runtime.h"
#include "RuntimeError.h"

namespace platform {

Timer::~Timer()
{
    // A paused timer is not running but the clock still holds its rest, so it must be stopped too.
    if (running_ || kept_)
        clock().stop(*this);
}

void Timer::checkInterval(long ms)
{
    // Both ends are allowed: 0 means stopped and 65535 is the top.
    if (ms < 0 || ms > maxInterval)
        throw RuntimeError(RuntimeError::InvalidPropertyValue);
}

void Timer::setInterval(long ms)
{
    checkInterval(ms);
    if (ms == interval_)
        return;
    interval_ = ms;
    // Stopping here makes update() see a change and start a full period at the new interval: 100
    // ms running, then 50, restarts at 50.
    dropKeptPeriod();
    if (running_) {
        clock().stop(*this);
        running_ = false;
    }
    update();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    // Any change of Enabled discards a rest kept from a pause.
    dropKeptPeriod();
    update();
}

void Timer::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused_ && running_) {
        clock().pause(*this);
        running_ = false;
        kept_ = true;
    } else if (!paused_ && kept_) {
        // Whatever would have dropped the kept rest (a new interval, disabling)
        // has dropped it already: the timer is still enabled with its interval.
        kept_ = false;
        running_ = true;
        // Resume rather than update(), which would start a full period instead of the kept rest.
        clock().resume(*this);
    } else {
        // Nothing kept: the state is worked out from scratch.
        update();
    }
}

void Timer::dropKeptPeriod()
{
    if (!kept_)
        return;
    kept_ = false;
    clock().stop(*this);
}

void Timer::update()
{
    const bool shouldRun = enabled_ && interval_ > 0 && !paused_;
    if (shouldRun == running_)
        return;
    running_ = shouldRun;
    if (running_)
        clock().start(*this, int(interval_));
    else
        clock().stop(*this);
}

void Timer::fire()
{
    // Ignores a tick from a nested event pump during the handler, one after stopping, and any
    // after End.
    if (inHandler_ || !running_ || hasEnded() || !handler_)
        return;
    inHandler_ = true;
    // Clears the flag on every exit, including a throwing handler.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inHandler_};
    handler_();
}

} // namespace platform

#pragma once

namespace platform {

class Timer;

// Runs timers and pumps events. The real clock runs on Qt's timers; the manual
// clock advances virtual time only when a test says so.
class Clock {
public:
    virtual ~Clock() = default;

    // Starts (or restarts) the timer's period from now; it then fires every intervalMs.
    virtual void start(Timer& timer, int intervalMs) = 0;
    virtual void stop(Timer& timer) = 0;

    // Delivers pending events. The real clock sleeps until at least one arrives;
    // the manual clock moves on to the next due timer and fires it.
    virtual void processEvents() = 0;
};

} // namespace platform

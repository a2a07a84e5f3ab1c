#include "Timer.h"

#include "Clock.h"
#include "Runtime.h"
#include "RuntimeError.h"

namespace platform {

Timer::~Timer()
{
    if (running_)
        clock().stop(*this);
}

void Timer::checkInterval(long ms)
{
    if (ms < 0 || ms > maxInterval)
        throw RuntimeError(RuntimeError::InvalidPropertyValue);
}

void Timer::setInterval(long ms)
{
    checkInterval(ms);
    if (ms == interval_)
        return;
    interval_ = ms;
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
    update();
}

void Timer::update()
{
    const bool shouldRun = enabled_ && interval_ > 0;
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
    if (inHandler_ || !running_ || hasEnded() || !handler_)
        return;
    inHandler_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inHandler_};
    handler_();
}

} // namespace platform

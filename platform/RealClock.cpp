#include "RealClock.h"

#include "Timer.h"

#include <QCoreApplication>
#include <QTimerEvent>

namespace platform {

RealClock::~RealClock()
{
    for (auto it = timers_.cbegin(); it != timers_.cend(); ++it)
        killTimer(it.key());
}

void RealClock::start(Timer& timer, int intervalMs)
{
    stop(timer);
    const int id = startTimer(intervalMs, Qt::PreciseTimer);
    timers_.insert(id, &timer);
    ids_.insert(&timer, id);
}

void RealClock::stop(Timer& timer)
{
    const auto it = ids_.constFind(&timer);
    if (it == ids_.cend())
        return;
    killTimer(*it);
    timers_.remove(*it);
    ids_.erase(it);
}

void RealClock::processEvents()
{
    // Sleeps in the event loop until something arrives: a wait that loops on
    // this costs no CPU between events.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RealClock::timerEvent(QTimerEvent* event)
{
    if (Timer* timer = timers_.value(event->timerId()))
        timer->fire();
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RealClock.h"

#include "Timer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>

namespace platform {

RealClock::~RealClock()
{
    for (auto it = timers_.cbegin(); it != timers_.cend(); ++it)
        killTimer(it.key());
}

void RealClock::start(Timer& timer, int intervalMs)
{
    stop(timer);
    startQtTimer(timer, intervalMs, intervalMs);
}

void RealClock::startQtTimer(Timer& timer, int firstMs, int intervalMs)
{
    const int id = startTimer(firstMs, Qt::PreciseTimer);
    // A rest as long as the interval is simply the next period.
    timers_.insert(id, {&timer, intervalMs, firstMs != intervalMs});
    ids_.insert(&timer, id);
}

void RealClock::stop(Timer& timer)
{
    paused_.remove(&timer);
    const auto it = ids_.constFind(&timer);
    if (it == ids_.cend())
        return;
    killTimer(*it);
    timers_.remove(*it);
    ids_.erase(it);
}

void RealClock::pause(Timer& timer)
{
    const int id = ids_.value(&timer, 0);
    if (id == 0)
        return;
    const int interval = timers_.value(id).interval;
    // -1 when Qt no longer knows the timer: it is due at once.
    const int left = QAbstractEventDispatcher::instance()->remainingTime(id);
    stop(timer);
    paused_.insert(&timer, {std::clamp(left, 0, interval), interval});
}

void RealClock::resume(Timer& timer)
{
    const auto it = paused_.constFind(&timer);
    if (it == paused_.cend())
        return;
    const Paused kept = *it;
    paused_.erase(it);
    startQtTimer(timer, kept.rest, kept.interval);
}

void RealClock::processEvents()
{
    // Sleeps in the event loop until something arrives: a wait that loops on
    // this costs no CPU between events.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void RealClock::timerEvent(QTimerEvent* event)
{
    const auto it = timers_.constFind(event->timerId());
    if (it == timers_.cend())
        return;
    Timer* timer = it->timer;
    if (it->rest) {
        // The rest of a paused period is over: full periods from now on,
        // started before the handler runs so that it may stop or restart them.
        const int interval = it->interval;
        stop(*timer);
        startQtTimer(*timer, interval, interval);
    }
    timer->fire();
}

} // namespace platform

#pragma once

#include "Clock.h"

#include <QHash>
#include <QObject>

namespace platform {

// Timers on Qt's precise timers: periods are kept to the millisecond without drift.
class RealClock : public QObject, public Clock {
public:
    ~RealClock() override;

    void start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;
    void processEvents() override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QHash<int, Timer*> timers_;
    QHash<Timer*, int> ids_;
};

} // namespace platform

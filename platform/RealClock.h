// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

namespace platform {

// Timers on Qt's precise timers: periods are kept to the millisecond without drift.
class RealClock : public QObject, public Clock {
public:
    RealClock() { elapsed_.start(); }
    ~RealClock() override;

    void start(Timer& timer, int intervalMs) override;
    void stop(Timer& timer) override;
    void pause(Timer& timer) override;
    void resume(Timer& timer) override;
    void processEvents() override;
    std::int64_t now() const override { return elapsed_.elapsed(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QElapsedTimer elapsed_;
    struct Running {
        Timer* timer;
        int interval;
        // Runs out the rest of a paused period; then the timer goes back to
        // its interval.
        bool rest;
    };
    struct Paused {
        int rest;
        int interval;
    };

    void startQtTimer(Timer& timer, int firstMs, int intervalMs);

    QHash<int, Running> timers_; // by Qt timer id
    QHash<Timer*, int> ids_;
    QHash<Timer*, Paused> paused_;
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"

#include "measure/ProcessStats.h"
#include "measure/TickLog.h"

#include <QPoint>
#include <QString>
#include <memory>

namespace bench {

class ProbeApplication;

// The real game on the real clock, started the way main() starts it, watched
// from outside its code: after every step the playfield shows, the probe reads
// which of the match's timers fired, and it clicks as a player would.
class GameRun {
public:
    enum class Mode {
        SelfCheck, // exits 0 once the start screen is up
        Startup,   // reports when the first window was shown, then exits
        Play,      // plays one preset game to the result window and reports it
    };
    struct Preset {
        QString name;
        QPoint picture; // centre of its picture on the mode select, logical pixels
    };
    static const Preset party, bounce;

    // zoomPercent: the zoom every window opens at, as a player's setting would give it.
    // computers: both paddles are the computer at its hardest, as the players' settings
    // would have it. Sound is as the player gets it with no settings: on, at the default
    // volume. eventsPath: where Play writes when each game event was told (EventLog).
    GameRun(ProbeApplication& app, Mode mode, Preset preset = party, int zoomPercent = 100,
            bool computers = false, QString eventsPath = {});
    int exec();

private:
    void clickPlay();
    void clickPreset();
    void stepped();
    void clockTicked();
    void report();

    // A timer of the match as last seen: how many periods it has moved on since.
    struct Seen {
        long long due = 0;
        bool running = false;
    };

    ProbeApplication& app_;
    Mode mode_;
    Preset preset_;
    int zoomPercent_;
    bool computers_;
    QString eventsPath_;
    std::unique_ptr<EventLog> events_;
    TickLog ticks_{8000}; // a 25 ms tick for 64 s, three times over
    Mark click_, clockStart_, result_;
    int tickInterval_ = 0;
    long paddleSteps_ = 0;
    Seen ballTick_, paddle1_, paddle2_;
};

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Match.h"
#include "platform/ManualClock.h"
#include "platform/Timer.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

namespace platform {
class Form;
}
class PingBopple;
class QWidget;
class WinForm;

// The settings a game start writes, and the timer intervals it sets.
struct Rules {
    int lastBall = 12;
    int tickInterval = 50;
    int baseSpeed = 50;
    int regenPerTick = 7;
    int regenInterval = 3000;
    bool classic = false;
    bool bounce = false;
    bool randomSpeed = true;
    int paddleStep = 240;
    int timeLimit = 60;

    static Rules party() { return {}; }
    static Rules classicMode() { return {0, 40, 50, 7, 10, true, false, false, 170, 60}; }

    // As a game start takes them.
    GameSetup setup() const;
};

// A fresh game for each test: manual clock, scripted random source, captured
// message boxes, a zeroed game record, no windows until first use, and a
// watch that fails the test when a countdown never ends.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    platform::ManualClock& clock() { return *clock_; }
    // The match the playfield shows and plays.
    Match& match();
    GameState& game() { return match().record; }
    PingBopple& field();
    WinForm& result();

    // Whether any of the playfield's six timers is running.
    bool fieldTimersRunning();

    // Balls now in play (visible), whatever LastBall says.
    int ballsInPlay();

    // Puts ball i in play at the given place with the given step.
    void placeBall(int i, double left, double top, int dx, int dy);

    // Starts a game the way a game start does: writes the rules, sets the
    // timers, shows the playfield and opens the round; returns when its
    // countdown is over.
    void startGame(const Rules& rules);

    // A game start returns at once, with its countdown running: this plays
    // on until the countdown is over (or the game or the program has ended).
    void waitOutCountdown();

    // Runs action once, ms milliseconds of virtual time from now (also inside
    // a countdown's wait).
    void at(std::int64_t ms, std::function<void()> action);

    // Starts the program and clicks Play: the mode select screen is up.
    void goToModes();

    // Starts the program and opens the window of that class name the way a
    // player gets there (the playfield with a Party game after its
    // countdown, the result window by Esc), and waits until it is active.
    platform::Form& openWindow(const QString& name);

    // Starts the program, plays a Party game in which the players score
    // points1 and points2, and ends it with Esc: the result window is up, the
    // scores are back at 0 and the score labels still show the old points.
    void finishGame(int points1, int points2);

    // A countdown lasts three seconds. One still running after this much
    // virtual time never ends: the test fails and the program is ended, which
    // stops the wait, instead of the manual clock spinning on for ever.
    static constexpr std::int64_t countdownLimitMs = 10000;

    // The names of the windows now on screen.
    QStringList visibleWindows();

    // Drops every action scheduled with at() that has not run yet.
    void cancelScheduled() { scheduled_.clear(); }

    // Key events as the window system delivers them to the playfield.
    void press(int qtKey, bool autoRepeat = false);
    void release(int qtKey, bool autoRepeat = false);

private:
    void watchCountdown();

    platform::ManualClock* clock_;
    std::deque<std::unique_ptr<platform::Timer>> scheduled_;
    platform::Timer countdownWatch_;
    std::int64_t countdownSeenAt_ = -1; // when the countdown now running was first seen
    int countdownDigit_ = 0;            // its digit then
};

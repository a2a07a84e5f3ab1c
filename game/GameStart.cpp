// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameStart.h"

#include "Forms.h"
#include "Module1.h"
#include "PingBopple.h"

namespace GameStart {

namespace {
// A function-local static shared by setDivert and diverted. It is empty until setDivert gives it a
// function.
std::function<bool(const GameSetup&)>& divertTo()
{
    static std::function<bool(const GameSetup&)> divert;
    return divert;
}
} // namespace

void apply(const GameSetup& s)
{
    auto& g = Module1::Game;
    PingBopple& f = Forms::pingBopple();

    g.LastBall = s.lastBall;
    g.TimeLimit = s.timeLimit;
    // The clock starts full on every start: TimeLeft is copied from the new TimeLimit.
    g.TimeLeft = g.TimeLimit;
    g.ClassicMode = s.classicMode;
    g.TickInterval = s.tickInterval;
    g.BaseSpeed = s.baseSpeed;
    // With no regenPerTick the record keeps whatever RegenPerTick it already held.
    if (s.regenPerTick)
        g.RegenPerTick = *s.regenPerTick;
    g.BallsBounce = s.ballsBounce;
    g.RandomSpeed = s.randomSpeed;
    g.PaddleStep = s.paddleStep;

    // Timers start in this order: it decides which fires first when two are
    // due at the same moment.
    for (auto* timer : {&f.Timer1, &f.Timer2, &f.Timer3})
        timer->setInterval(g.TickInterval);
    // Timer5 gets a one-second interval only when the clock runs through the countdown and there
    // is a time limit; otherwise its interval is left unchanged.
    if (s.clockInCountdown && g.TimeLimit > 0)
        f.Timer5.setInterval(1000);
    f.Timer4.setInterval(s.regenInterval);

    // The labels show the scores already in the record; apply does not change them.
    f.PlayerLabel(1).setCaption(QString::number(g.Score(1)));
    f.PlayerLabel(2).setCaption(QString::number(g.Score(2)));
}

void setDivert(std::function<bool(const GameSetup&)> divert)
{
    divertTo() = std::move(divert);
}

bool diverted(const GameSetup& setup)
{
    // Returns false when no divert is set, else whatever the divert returns for this setup.
    const auto& divert = divertTo();
    return divert && divert(setup);
}

} // namespace GameStart

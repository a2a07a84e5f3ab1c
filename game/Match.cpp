// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Match.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Integer = GameState::Integer;

// The whole part of a non-negative value.
double wholePart(double value)
{
    return std::floor(value);
}

Integer negated(Integer value)
{
    return Integer(-value);
}

// Ball ticks after a rebound in which the same two balls do not rebound again.
constexpr unsigned reboundTicks = 24;

} // namespace

Match::Match()
{
    // The playfield's timers as it is made: the paddles wait for their keys,
    // the countdown for a round; the others wait for an interval.
    timers.setEnabled(TimerId::Timer1, false);
    timers.setEnabled(TimerId::Timer2, false);
    timers.setEnabled(TimerId::WaitTimer, false);
    timers.setInterval(TimerId::WaitTimer, 1000);
}

bool Match::operator==(const Match& other) const
{
    return record == other.record && balls == other.balls && paddleLeft == other.paddleLeft &&
           shownScore == other.shownScore && timeShown == other.timeShown &&
           shownTime == other.shownTime && countdownShown == other.countdownShown &&
           paused == other.paused && over == other.over && bounceTick == other.bounceTick &&
           lastRebound == other.lastRebound && timers == other.timers && random == other.random;
}

Module1::Box Match::paddleBox(int p) const
{
    return Module1::BoxOf(paddleLeft[std::size_t(p)], paddleTop[p], paddleWidth, paddleHeight);
}

void Match::tell(const GameEvent& event)
{
    if (events_.events)
        events_.events->push_back(event);
}

namespace {
// Events go to the caller's list for the length of one call; a call given
// none tells wherever the events go already (tellTo).
struct Telling {
    Telling(Match::Events*& slot, Match::Events* events)
        : slot(slot)
        , before(slot)
    {
        if (events)
            slot = events;
    }
    ~Telling() { slot = before; }
    Match::Events*& slot;
    Match::Events* before;
};
} // namespace

void Match::advanceTo(std::int64_t moment, Events* events)
{
    const Telling telling(events_.events, events);
    while (const auto id = timers.takeNext(moment))
        fire(*id);
    if (!over)
        timers.reach(moment);
}

void Match::advanceBefore(std::int64_t moment, Events* events)
{
    const Telling telling(events_.events, events);
    while (const auto id = timers.takeNext(moment - 1))
        fire(*id);
    if (!over)
        timers.reach(moment);
}

std::size_t Match::advanceTo(std::int64_t moment, std::span<const TimedInput> inputs,
                             Events* events)
{
    std::size_t applied = 0;
    for (const TimedInput& input : inputs) {
        if (input.at > moment || over)
            break;
        if (input.afterTimers)
            advanceTo(input.at, events);
        else
            advanceBefore(input.at, events);
        if (over)
            break;
        apply(input.input, events);
        ++applied;
    }
    advanceTo(moment, events);
    return applied;
}

std::optional<Match::TimerId> Match::step(std::int64_t limit, Events* events)
{
    const Telling telling(events_.events, events);
    const auto id = timers.takeNext(limit);
    if (id)
        fire(*id);
    return id;
}

void Match::apply(const Input& input, Events* events)
{
    const Telling telling(events_.events, events);
    switch (input.kind) {
    case Input::Press:
        PaddlePress(input.player, input.direction);
        break;
    case Input::Release:
        PaddleRelease(input.player);
        break;
    case Input::End:
        EndGame();
        break;
    case Input::Pause:
        setPaused(!paused);
        break;
    }
}

bool Match::changedBy(const Input& input) const
{
    if (input.kind != Input::Press && input.kind != Input::Release)
        return true;
    const bool moving = timers[input.player == 1 ? TimerId::Timer1 : TimerId::Timer2].enabled;
    if (input.kind == Input::Release)
        return moving;
    const Integer step =
        input.direction == PaddleDirection::Left ? negated(record.PaddleStep) : record.PaddleStep;
    return !paused && (!moving || record.PaddleDX(input.player) != step);
}

void Match::fire(TimerId id)
{
    switch (id) {
    case TimerId::Timer1:
        MovePaddle(1);
        break;
    case TimerId::Timer2:
        MovePaddle(2);
        break;
    case TimerId::Timer3:
        Timer3_Timer();
        break;
    case TimerId::Timer4:
        Timer4_Timer();
        break;
    case TimerId::Timer5:
        Timer5_Timer();
        break;
    case TimerId::WaitTimer:
        WaitTimer_Timer();
        break;
    case TimerId::count:
        break;
    }
}

bool Match::start(const GameSetup& setup, Events* events)
{
    if (setup.fault())
        return false;
    const Telling telling(events_.events, events);
    over = false;
    applySetup(setup);
    StartRound();
    return true;
}

void Match::applySetup(const GameSetup& s)
{
    auto& g = record;
    g.LastBall = s.lastBall;
    g.TimeLimit = s.timeLimit;
    g.TimeLeft = g.TimeLimit;
    g.ClassicMode = s.classicMode;
    g.TickInterval = s.tickInterval;
    g.BaseSpeed = s.baseSpeed;
    if (s.regenPerTick)
        g.RegenPerTick = *s.regenPerTick;
    g.BallsBounce = s.ballsBounce;
    g.RandomSpeed = s.randomSpeed;
    g.PaddleStep = s.paddleStep;

    // Timers start in this order: it decides which fires first when two are
    // due at the same moment.
    for (TimerId id : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3})
        timers.setInterval(id, g.TickInterval);
    if (s.clockInCountdown && g.TimeLimit > 0)
        timers.setInterval(TimerId::Timer5, 1000);
    timers.setInterval(TimerId::Timer4, s.regenInterval);

    shownScore(1) = g.Score(1);
    shownScore(2) = g.Score(2);
}

void Match::StartRound()
{
    auto& g = record;
    timers.setEnabled(TimerId::Timer4, false);
    timeShown = TimeShown::Dashes;
    for (Ball& ball : balls)
        ball.visible = false;
    g.CountdownDone = false;
    g.Countdown = 3;
    countdownShown = true;
    tell({GameEventKind::Countdown, 0, -1, 3});
    // Everything else goes on while the digit counts down; a countdown
    // already running keeps its period.
    timers.setEnabled(TimerId::WaitTimer, true);
}

void Match::finishCountdown()
{
    auto& g = record;
    timers.setEnabled(TimerId::WaitTimer, false);
    countdownShown = false;
    tell({GameEventKind::Go});

    for (int i = 0; i <= g.LastBall; ++i)
        SetBall(i);
    shownScore(1) = g.Score(1);
    shownScore(2) = g.Score(2);
    timers.setInterval(TimerId::Timer5, 1000);
    timeShown = TimeShown::Seconds;
    shownTime = g.TimeLeft;
    g.PaddleDX(1) = 0;
    g.PaddleDX(2) = 0;
    timers.setEnabled(TimerId::Timer4, true);
}

void Match::EndGame()
{
    auto& g = record;
    const int winner = g.Score(1) == g.Score(2) ? 0 : g.Score(1) > g.Score(2) ? 1 : 2;
    GameEvent end{GameEventKind::GameEnd, winner};
    end.score = {g.Score(1), g.Score(2)}; // before the scores are reset below
    tell(end);
    over = true;

    for (TimerId id :
         {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3, TimerId::Timer4, TimerId::Timer5})
        timers.setInterval(id, 0);
    // A paddle moves only while its key is held on the playfield: a key still
    // down now is released on the result window.
    timers.setEnabled(TimerId::Timer1, false);
    timers.setEnabled(TimerId::Timer2, false);
    setPaused(false); // the next game starts running
    g.Score(1) = 0;
    g.Score(2) = 0; // the labels keep showing the old scores until the next round
    paddleLeft[1] = Module1::paddleHome;
    paddleLeft[2] = Module1::paddleHome;
    // A round that was counting down stops there: nothing is served.
    if (countdownShown) {
        timers.setEnabled(TimerId::WaitTimer, false);
        countdownShown = false;
    }
}

void Match::PaddlePress(int player, PaddleDirection direction)
{
    if (paused)
        return; // the paddles wait for the game, too
    auto& g = record;
    g.PaddleDX(player) = direction == PaddleDirection::Left ? negated(g.PaddleStep) : g.PaddleStep;
    timers.setEnabled(player == 1 ? TimerId::Timer1 : TimerId::Timer2, true);
}

void Match::PaddleRelease(int player)
{
    // Releasing either direction stops that paddle; its step is kept.
    timers.setEnabled(player == 1 ? TimerId::Timer1 : TimerId::Timer2, false);
}

void Match::setPaused(bool pause)
{
    if (pause == paused)
        return;
    paused = pause;
    for (int id = 0; id < TimerId::count; ++id)
        timers.setPaused(TimerId(id), pause);
}

void Match::MovePaddle(int p)
{
    double& left = paddleLeft[std::size_t(p)];
    const Integer step = record.PaddleDX(p);
    left += step;
    const Module1::Box box = paddleBox(p);
    // Taken back whole if it would overlap a wall, once for each wall.
    if (Module1::Collide(box, leftWall))
        left -= step;
    if (Module1::Collide(box, rightWall))
        left -= step;
}

void Match::SetBall(int i)
{
    auto& g = record;
    Ball& ball = balls[std::size_t(i)];
    // The random values are drawn in this order whatever the settings.
    ball.left = wholePart(random.next() * 1000 + 1680);
    ball.top = wholePart(random.next() * 360 + 1440);
    if (g.BallsBounce) {
        // In a row, edge to edge. The thirteenth place would lie beyond the
        // right wall and the window, where nobody can see or play the ball:
        // it goes at the row's other end instead.
        ball.left = i < 12 ? 2000 + 255 * i : 2000 - 255;
    }
    if (g.RandomSpeed) {
        g.BallDX(i) = Integer(wholePart(random.next() * 30 + 60) + g.BaseSpeed);
        g.BallDY(i) = Integer(wholePart(random.next() * 30 + 60) + g.BaseSpeed);
    } else {
        g.BallDX(i) = Integer(50 + g.BaseSpeed);
        g.BallDY(i) = Integer(50 + g.BaseSpeed);
    }
    if (random.next() > 0.5)
        g.BallDX(i) = negated(g.BallDX(i));
    if (random.next() > 0.5)
        g.BallDY(i) = negated(g.BallDY(i));
    ball.visible = true;
    tell({GameEventKind::Serve, 0, i});
}

namespace {
// Whether balls i and j, in boxes a and b, get closer with their steps: the
// relative step points against the offset of their centres.
bool approaching(const GameState& g, const Module1::Box& a, int i, const Module1::Box& b, int j)
{
    const long dx = (2L * b.left + b.width) - (2L * a.left + a.width);
    const long dy = (2L * b.top + b.height) - (2L * a.top + a.height);
    const long vx = long(g.BallDX(j)) - g.BallDX(i);
    const long vy = long(g.BallDY(j)) - g.BallDY(i);
    return dx * vx + dy * vy < 0;
}
} // namespace

void Match::MoveBalls()
{
    using Module1::Collide;
    auto& g = record;
    // Walls and paddles do not move during this pass.
    const Module1::Box topPaddle = paddleBox(1);
    const Module1::Box bottomPaddle = paddleBox(2);
    for (int i = 0; i <= g.LastBall; ++i) {
        Ball& ball = balls[std::size_t(i)];
        if (!ball.visible)
            continue;
        ball.left += g.BallDX(i);
        ball.top += g.BallDY(i);
        // Every hit flips once: a ball still inside an obstacle next tick flips again.
        const Module1::Box box = ballBox(i);
        if (Collide(box, leftWall)) {
            g.BallDX(i) = negated(g.BallDX(i));
            tell({GameEventKind::WallHit, 0, i});
        }
        if (Collide(box, rightWall)) {
            g.BallDX(i) = negated(g.BallDX(i));
            tell({GameEventKind::WallHit, 0, i});
        }
        if (Collide(box, topPaddle)) {
            g.BallDY(i) = negated(g.BallDY(i));
            tell({GameEventKind::PaddleHit, 1, i});
        }
        if (Collide(box, bottomPaddle)) {
            g.BallDY(i) = negated(g.BallDY(i));
            tell({GameEventKind::PaddleHit, 2, i});
        }
    }
}

void Match::BounceBalls()
{
    auto& g = record;
    // Positions do not change in this pass: take each ball's box once.
    const std::size_t last = std::size_t(g.LastBall);
    std::array<Module1::Box, 13> boxes;
    for (std::size_t i = 0; i <= last; ++i)
        boxes[i] = ballBox(int(i));
    // A ball turns once per ball in play it overlaps, so two neighbours cancel
    // out. Overlap is symmetric: test each pair once and count it for both.
    // Only balls that are getting closer turn: a pair already moving apart
    // (after its rebound, or grazing) is not sent back into each other. And a
    // pair rebounds once per meeting: two balls that rebounded a moment ago
    // pass each other by, or a ball caught between a wall and another ball,
    // or a ring of balls, would bounce to and fro in one spot for good.
    std::array<bool, 13> turns{};
    ++bounceTick;
    for (std::size_t i = 0; i <= last; ++i) {
        if (!balls[i].visible)
            continue;
        for (std::size_t j = i + 1; j <= last; ++j) {
            if (!balls[j].visible || !Module1::Collide(boxes[i], boxes[j]) ||
                !approaching(g, boxes[i], int(i), boxes[j], int(j)))
                continue;
            if (bounceTick - lastRebound[i][j] < reboundTicks)
                continue;
            lastRebound[i][j] = bounceTick;
            turns[i] = !turns[i];
            turns[j] = !turns[j];
            tell({GameEventKind::BallHit, 0, int(i)});
        }
    }
    for (std::size_t i = 0; i <= last; ++i) {
        if (turns[i]) {
            g.BallDX(int(i)) = negated(g.BallDX(int(i)));
            g.BallDY(int(i)) = negated(g.BallDY(int(i)));
        }
    }
}

void Match::CheckIfWin()
{
    for (int i = 0; i <= record.LastBall; ++i) {
        Ball& ball = balls[std::size_t(i)];
        if (ball.top < -300) { // left past the top paddle
            PlayerScore(2);
            ball.top = 1000;
            ball.visible = false;
        }
        if (ball.top > 3700) { // left past the bottom paddle
            PlayerScore(1);
            ball.top = 1000;
            ball.visible = false;
        }
    }
}

void Match::PlayerScore(int p)
{
    auto& score = record.Score(p);
    // A score stops at the largest 16-bit value instead of wrapping round.
    if (score < std::numeric_limits<Integer>::max())
        ++score;
    shownScore(p) = score;
    GameEvent point{GameEventKind::Point, p};
    point.score = {record.Score(1), record.Score(2)};
    tell(point);
}

void Match::Timer3_Timer()
{
    MoveBalls();
    if (record.BallsBounce)
        BounceBalls();
    CheckIfWin();
}

void Match::Timer4_Timer()
{
    auto& g = record;
    if (!balls[0].visible && g.ClassicMode) {
        StartRound();
        return;
    }
    // Serve lost balls, lowest first, until RegenPerTick have come back; the
    // count carries over to the next tick when fewer were missing.
    for (int i = 0; i <= g.LastBall; ++i) {
        if (balls[std::size_t(i)].visible)
            continue;
        SetBall(i);
        ++g.RegenCount;
        if (g.RegenCount >= g.RegenPerTick) {
            g.RegenCount = 0;
            return;
        }
    }
}

void Match::Timer5_Timer()
{
    auto& g = record;
    // A time limit at the very bottom of the range ends on this tick all the
    // same; stop there rather than wrap round to a large positive time.
    if (g.TimeLeft > std::numeric_limits<Integer>::min())
        --g.TimeLeft;
    timeShown = TimeShown::Seconds;
    shownTime = g.TimeLeft;
    if (g.TimeLeft < 0)
        EndGame();
}

void Match::WaitTimer_Timer()
{
    auto& g = record;
    countdownShown = true;
    --g.Countdown;
    if (g.Countdown < 1) {
        g.CountdownDone = true;
        finishCountdown();
    } else {
        tell({GameEventKind::Countdown, 0, -1, g.Countdown});
    }
}

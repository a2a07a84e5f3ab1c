// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Computer.h"

#include "ComputerAim.h"

#include "screens/PingBopple.h"

#include <algorithm>
#include <cmath>

namespace input {

namespace {

// How far off centre a ball may meet the paddle and still be sent back,
// less a margin for the rounding of the picture.
double reachOf(const Sight& s, const SeenBall& ball)
{
    return s.paddleWidth / 2 + ball.size / 2 - 40;
}

bool canMove(const Sight& s, PaddleDirection direction)
{
    // The playfield takes a step back whole when it would reach into a wall.
    if (direction == PaddleDirection::Left)
        return s.paddleLeft - s.paddleStep >= s.leftWall;
    return s.paddleLeft + s.paddleWidth + s.paddleStep <= s.rightWall;
}

} // namespace

Computer::Computer(int player, Level level, std::uint64_t seed)
    : player_(player)
    , traits_(traitsOf(level))
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(player)};
    random_.seed(sequence);
}

void Computer::tick(PingBopple& field)
{
    // A paused game takes no presses, and a frozen field tells nothing new.
    if (field.isPaused())
        return;
    ++ticks_;
    const Sight now = look(field, player_);
    // It plays on what it saw reactionMs ago: a change reaches it that late.
    const int tickMs = std::max<int>(1, field.match().record.TickInterval);
    const std::size_t delay = std::size_t(std::lround(double(traits_.reactionMs) / tickMs));
    seen_.push_back(now);
    while (seen_.size() > delay + 1)
        seen_.pop_front();
    const Sight& seen = seen_.front();
    const double age = double(seen_.size() - 1);

    std::optional<double> target;
    if (const auto aim = choose(seen, now, age))
        target = aim->centre + errorFor(*aim, seen);
    const Wish wish = wishFor(now, target);

    // A paddle that stood still although it was sent on (a new round, or the
    // window lost the keyboard, stops it): press again, as a player would.
    const bool stalled = wish != Wish::Stay && wish == wish_ && ticks_ - wishedAt_ >= 2 &&
                         now.paddleLeft == lastPaddleLeft_;
    lastPaddleLeft_ = now.paddleLeft;
    if (wish != wish_ || stalled)
        act(field, wish);
}

std::optional<Computer::Aim> Computer::choose(const Sight& seen, const Sight& now, double age) const
{
    if (traits_.chase == Chase::Nearest) {
        // The coming ball nearest its paddle, whenever it arrives.
        const SeenBall* nearest = nullptr;
        Arrival arrival{};
        for (const SeenBall& ball : seen.balls) {
            const auto a = arrivalOf(seen, ball);
            if (a && (!nearest ||
                      std::abs(ball.top - seen.ownFace) < std::abs(nearest->top - seen.ownFace))) {
                nearest = &ball;
                arrival = *a;
            }
        }
        if (!nearest)
            return std::nullopt;
        return Aim{arrival.centre, nearest->index};
    }

    // Every ball, coming now or sent back later, by the time it arrives.
    struct Candidate {
        const SeenBall* ball;
        Arrival arrival;
        bool comes;
    };
    std::vector<Candidate> candidates;
    for (const SeenBall& ball : seen.balls) {
        if (const auto a = arrivalOf(seen, ball))
            candidates.push_back({&ball, *a, true});
        else if (const auto r = returnOf(seen, ball))
            candidates.push_back({&ball, *r, false});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.arrival.ticks < b.arrival.ticks;
    });
    if (candidates.empty())
        return std::nullopt;

    const auto reachable = [&](const Candidate& c) {
        const double ticksLeft = std::max(0.0, c.arrival.ticks - age);
        const double distance = std::abs(c.arrival.centre - now.paddleCentre());
        return distance <= reachOf(now, *c.ball) + now.paddleStep * ticksLeft;
    };
    const Candidate* pick = &candidates.front();
    if (traits_.chase == Chase::FirstReachable) {
        const auto first = std::find_if(candidates.begin(), candidates.end(), reachable);
        if (first != candidates.end())
            pick = &*first;
        if (traits_.guardsBallZero && seen.ballZeroRestarts) {
            const auto zero = std::find_if(candidates.begin(), candidates.end(),
                                           [](const Candidate& c) { return c.ball->index == 0; });
            if (zero != candidates.end() && zero->comes && reachable(*zero))
                pick = &*zero;
        }
    }
    return Aim{pick->arrival.centre, pick->ball->index};
}

double Computer::errorFor(const Aim& aim, const Sight& seen)
{
    // A new error for each new path: another ball, or the same one turned.
    Path path{aim.ball};
    for (const SeenBall& ball : seen.balls)
        if (ball.index == aim.ball)
            path = {aim.ball, ball.dx > 0, ball.dy > 0};
    if (path != path_) {
        path_ = path;
        std::normal_distribution<double> spread(0, traits_.aimSpread);
        error_ = std::clamp(spread(random_), -3 * traits_.aimSpread, 3 * traits_.aimSpread);
        // A lapse: it goes a paddle's width and a half beside the ball.
        if (std::bernoulli_distribution(traits_.lapseChance)(random_))
            error_ = (error_ < 0 ? -1.5 : 1.5) * seen.paddleWidth;
    }
    return error_;
}

Computer::Wish Computer::wishFor(const Sight& now, const std::optional<double>& target) const
{
    double goal = now.paddleCentre(); // no ball to go for: stay
    if (target) {
        const double low = now.leftWall + now.paddleWidth / 2;
        const double high = now.rightWall - now.paddleWidth / 2;
        goal = std::clamp(*target, low, std::max(low, high));
    } else if (traits_.chase != Chase::Nearest) {
        goal = (now.leftWall + now.rightWall) / 2; // wait in the middle
    }
    // Within half a step is as near as steps get.
    const double off = goal - now.paddleCentre();
    if (now.paddleStep <= 0 || std::abs(off) <= now.paddleStep / 2)
        return Wish::Stay;
    const auto direction = off < 0 ? PaddleDirection::Left : PaddleDirection::Right;
    if (!canMove(now, direction))
        return Wish::Stay;
    return direction == PaddleDirection::Left ? Wish::Left : Wish::Right;
}

void Computer::act(PingBopple& field, Wish wish)
{
    const auto direction = [](Wish w) {
        return w == Wish::Left ? PaddleDirection::Left : PaddleDirection::Right;
    };
    const bool press = wish != Wish::Stay;
    const PaddleDirection d = direction(press ? wish : wish_);
    if (press)
        field.PaddlePress(player_, d);
    else
        field.PaddleRelease(player_, d);
    wish_ = wish;
    wishedAt_ = ticks_;
    if (onIntent)
        onIntent(d, press);
}

} // namespace input

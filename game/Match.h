// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameEvents.h"
#include "GameSetup.h"
#include "GameState.h"
#include "MatchTimers.h"
#include "Module1.h"
#include "PaddleDirection.h"
#include "Random.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// One game as a value: everything that decides what happens next, and the
// rules that move it on. It is advanced in virtual milliseconds, fires its
// six timers in the order and at the moments the program's timers would, and
// reports what happened as game events. It never waits and draws nothing:
// the playfield copies it into its controls. A copy is a snapshot; assigning
// one back restores it.
class Match {
public:
    using Integer = GameState::Integer;
    using Events = std::vector<GameEvent>;
    using TimerId = MatchTimers::Id;

    // The field's fixed obstacles and sizes, in twips.
    static constexpr Module1::Box leftWall{0, 3495, 0, 375};
    static constexpr Module1::Box rightWall{0, 3495, 4440, 375};
    static constexpr double paddleWidth = 735, paddleHeight = 135;
    static constexpr double paddleTop[3] = {0, 0, 3360}; // by player
    static constexpr double ballSize = 255;

    struct Ball {
        double left = 0, top = 0;
        bool visible = false; // in play
        bool operator==(const Ball&) const = default;
    };

    // What a player asks of the game.
    struct Input {
        enum Kind : std::uint8_t { Press, Release, End, Pause };
        Kind kind;
        std::uint8_t player = 0; // Press and Release: 1 or 2
        PaddleDirection direction = PaddleDirection::Left;
        bool operator==(const Input&) const = default;
    };
    // An input taking effect at a virtual moment: after every timer due
    // before it, and before those due at that moment unless `afterTimers`.
    struct TimedInput {
        std::int64_t at = 0;
        Input input{Input::Press};
        bool afterTimers = false;
        bool operator==(const TimedInput&) const = default;
    };

    // The game record: settings and live values.
    GameState record;
    std::array<Ball, 13> balls{};
    // Left edge of each paddle by player (index 0 unused).
    std::array<double, 3> paddleLeft{0, 3600, 480};
    // What the labels on the walls show: the scores as last written there, and
    // the time left as a number once a round has started (dashes before).
    platform::FixedArray<Integer, 1, 2> shownScore;
    enum class TimeShown : std::uint8_t { Unset, Dashes, Seconds };
    TimeShown timeShown = TimeShown::Unset;
    Integer shownTime = 0;
    bool countdownShown = false; // the countdown digit (record.Countdown) is up
    bool paused = false;
    // The game has ended: time stands at its end until the next start.
    bool over = false;
    // Bounce passes so far, and the pass in which each pair of balls last
    // rebounded (pairs i < j). The count starts high so that no pair is
    // taken for one that has just rebounded.
    unsigned bounceTick = 1u << 16;
    std::array<std::array<unsigned, 13>, 13> lastRebound{};
    MatchTimers timers;
    Random random;

    Match();

    // Virtual time, in milliseconds.
    std::int64_t now() const { return timers.now(); }
    // Fires every timer due up to `moment`, in order, and moves time there
    // (unless the game ends on the way: it stays at that moment).
    void advanceTo(std::int64_t moment, Events* events = nullptr);
    // Fires every timer due before `moment` and moves time there: an input
    // applied then comes before the timers due at that very moment.
    void advanceBefore(std::int64_t moment, Events* events = nullptr);
    // The same as advanceTo, with the inputs of that span (in the order they
    // take effect) applied at theirs; those after `moment` are left, and so
    // are all once the game has ended. Returns how many were applied.
    std::size_t advanceTo(std::int64_t moment, std::span<const TimedInput> inputs,
                          Events* events = nullptr);
    // An input applied now, as it takes effect: before the timers due at this
    // moment if one still is, otherwise after them.
    TimedInput timed(const Input& input) const
    {
        const auto due = nextDue();
        return {now(), input, !(due && *due <= now())};
    }
    // Fires the one timer due next, if it is due by `limit`: which it was.
    std::optional<TimerId> step(std::int64_t limit, Events* events = nullptr);
    // When the next timer is due; none while no timer runs.
    std::optional<std::int64_t> nextDue() const { return timers.nextDue(); }
    // Applies an input now.
    void apply(const Input& input, Events* events = nullptr);
    // Whether applying `input` now would change anything: pressing the way a
    // paddle already moves (a held key's auto-repeat) does not, nor does
    // pressing while paused or releasing a paddle at rest.
    bool changedBy(const Input& input) const;

    // A game start: writes the settings and the timers, then opens the round.
    // A setup with a fault is refused (false), and the match is left as it was.
    bool start(const GameSetup& setup, Events* events = nullptr);

    // The one way a paddle is driven: pressing sets the step that way and
    // starts the paddle; releasing either direction stops it, keeping the
    // step. While paused a press does nothing.
    void PaddlePress(int player, PaddleDirection direction);
    void PaddleRelease(int player);
    // While paused every game timer and the countdown stand still.
    void setPaused(bool paused);

    // The rules, each one step as the timers take them.
    void StartRound();
    void EndGame();
    void SetBall(int i);
    void MoveBalls();
    void BounceBalls();
    void CheckIfWin();
    void PlayerScore(int p);
    void MovePaddle(int p);

    const MatchTimers::Timer& timer(TimerId id) const { return timers[id]; }

    // Where the events of calls given no list of their own go (none: nowhere),
    // until this is called again: for the rules above, called directly.
    void tellTo(Events* events) { events_.events = events; }

    Module1::Box ballBox(int i) const
    {
        // A ball's size is whole already: only its place needs rounding.
        constexpr Integer size = Integer(ballSize);
        const Ball& b = balls[std::size_t(i)];
        return {Module1::whole(b.top), size, Module1::whole(b.left), size};
    }
    Module1::Box paddleBox(int p) const;

    // One hash over every field above: two matches with the same hash play on alike.
    std::uint64_t hash() const;
    // Every field as text, for a report of two machines out of step.
    std::string dump() const;

    // Every field, in a fixed order, as whole numbers or doubles.
    template <class Visit> void visit(Visit&& visit) const;
    // Every field of `match` (a Match, const or not), in that order, by
    // reference and of its own type: for saving and loading a match.
    template <class Self, class Visit> static void walk(Self& match, Visit&& visit);

    bool operator==(const Match& other) const;

private:
    // Writes the settings into the record and the timers.
    void applySetup(const GameSetup& setup);
    void tell(const GameEvent& event);
    void fire(TimerId id);
    void finishCountdown();

    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void WaitTimer_Timer();

    // Where the events of the step now running go; set only during a call.
    // Not part of the value: a copy tells nowhere, and a match assigned to
    // keeps telling where it did.
    struct Sink {
        Events* events = nullptr;
        Sink() = default;
        Sink(const Sink&) {}
        Sink& operator=(const Sink&) { return *this; }
    };
    Sink events_;
};

template <class Self, class Visit> void Match::walk(Self& m, Visit&& visit)
{
    auto& g = m.record;
    for (auto* flag : {&g.ClassicMode, &g.BallsBounce, &g.RandomSpeed, &g.CountdownDone})
        visit(*flag);
    for (auto* value : {&g.BaseSpeed, &g.RegenCount, &g.RegenPerTick, &g.TimeLimit, &g.TimeLeft,
                        &g.TickInterval, &g.LastBall, &g.PaddleStep, &g.Countdown})
        visit(*value);
    for (int p : {1, 2}) {
        visit(g.Score(p));
        visit(g.PaddleDX(p));
        visit(m.shownScore(p));
    }
    for (int i = 0; i <= 12; ++i) {
        auto& b = m.balls[std::size_t(i)];
        visit(b.left);
        visit(b.top);
        visit(b.visible);
        visit(g.BallDX(i));
        visit(g.BallDY(i));
    }
    visit(m.paddleLeft[1]);
    visit(m.paddleLeft[2]);
    visit(m.timeShown);
    visit(m.shownTime);
    visit(m.countdownShown);
    visit(m.paused);
    visit(m.over);
    visit(m.bounceTick);
    for (auto& row : m.lastRebound)
        for (auto& pass : row)
            visit(pass);
    MatchTimers::walk(m.timers, visit);
    Random::walk(m.random, visit);
}

template <class Visit> void Match::visit(Visit&& visit) const
{
    walk(*this, [&visit](const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_floating_point_v<Field>)
            visit(double(field));
        else if constexpr (std::is_enum_v<Field>)
            visit(std::int64_t(field));
        else
            visit(std::int64_t(field));
    });
}

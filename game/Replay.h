// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameSetup.h"
#include "Match.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One game as it was played: what it started with and every input with the
// moment it took effect. The rules are deterministic, so this is the whole
// game: playing it out again gives the same match, step by step.
struct Replay {
    // Who drove a paddle, as the replay window tells it.
    enum class DriverKind : std::uint8_t { Keyboard, Gamepad, Computer, Network };
    struct Driver {
        DriverKind kind = DriverKind::Keyboard;
        std::uint8_t level = 0; // the computer's: 0 easy, 1 normal, 2 hard
        bool operator==(const Driver&) const = default;
    };
    // A player's input and when it took effect.
    using Input = Match::TimedInput;
    struct Result {
        std::int64_t endAt = 0;     // the match's moment the game ended
        std::uint8_t winner = 0;    // 0: a tie
        std::array<int, 2> score{}; // player 1's first
        std::uint64_t finalHash = 0;
        bool operator==(const Result&) const = default;
    };

    std::string version; // the program's that played it
    // The match as the game found it, its random source's state (the seed)
    // included: a fresh one, or as the game before on this machine left it
    // (a game keeps some of what the one before had).
    Match before;
    GameSetup setup; // what the game was started with, on `before`
    std::array<Driver, 2> drivers{};
    std::vector<Input> inputs; // in the order they took effect
    Result result;

    bool operator==(const Replay&) const = default;

    // The match's moment the game started.
    std::int64_t startAt() const { return before.now(); }
    // Game time: from the start to the end, in milliseconds.
    std::int64_t duration() const { return result.endAt - startAt(); }
};

namespace replay {

// The record of a game about to start on `match` with `setup`.
Replay beginning(std::string version, const GameSetup& setup, const Match& match,
                 const std::array<Replay::Driver, 2>& drivers);

// Applies `input` to `match` now and records it with the moment it takes
// effect; once the game is over nothing more is recorded.
void applyRecorded(Replay& replay, Match& match, const Match::Input& input,
                   Match::Events* events = nullptr);

// The end of the game among a step's events, if it ended.
std::optional<GameEvent> gameEndIn(const Match::Events& events);

// The match as the game started.
Match startOf(const Replay& replay);

// Plays `match` on to `moment` (never back), carrying out the inputs from
// `next` on that take effect by then; `next` moves past them. A game that ends
// on the way stops at its end.
void playTo(Match& match, const std::vector<Replay::Input>& inputs, std::size_t& next,
            std::int64_t moment, Match::Events* events = nullptr);

// Plays the whole game out: whether it ends where, how and in the state it
// was recorded to.
bool playsOut(const Replay& replay);

// The result as the match stands at a game's end event.
Replay::Result resultOf(const Match& match, const GameEvent& end);

} // namespace replay

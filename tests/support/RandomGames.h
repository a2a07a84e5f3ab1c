// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSetup.h"
#include "game/Match.h"
#include "game/Replay.h"

#include <cstdint>
#include <vector>

// Seeded games for tests that play many: the four presets and two Custom
// Rules setups in turn, with both players' inputs at random.
namespace randomgames {

// As the Custom Rules dialog makes them: the clock through the countdown,
// regeneration at a moment that is no multiple of the tick.
extern const GameSetup customRules;
extern const GameSetup customShort;

// Game `game`'s setup: the six above in turn.
const GameSetup& setupOf(int game);

// Two players pressing, releasing and sometimes pausing, in a person's
// rhythm; now and then one ends the game with Esc. Sorted by moment, each
// before the timers due at its moment.
std::vector<Match::TimedInput> randomInputs(std::uint64_t seed, std::int64_t length);

// Game `game` played out and recorded as this machine's drivers would: each
// input at its moment, some of them after the timers due then (a key
// handled just after a tick of the same millisecond).
Replay recorded(int game);

// A game of `setup` with both players at their keys as randomInputs() has
// them, but never pausing: to the clock's end, or to an Esc at `escAt` (ms of
// game time) when one is given.
Replay atTheKeys(const GameSetup& setup, std::uint64_t seed, std::int64_t escAt = -1);

} // namespace randomgames

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Driver.h"
#include "KeyBindings.h"

#include <array>
#include <cstdint>

class PingBopple;

namespace input {

// Who drives each paddle, and the keys of each player (index 0 player 1).
struct Players {
    std::array<Driver, 2> drivers;
    std::array<PlayerKeys, 2> keys;

    bool operator==(const Players&) const = default;
};

// Puts the players' drivers on the playfield: the keys into its key map at
// once; the computer and the pads from the start of each game to its end.
// A player's keys drive the paddle unless the computer plays for them (so a
// pad that goes missing leaves its player the keys).
void setPlayers(PingBopple& field, const Players& players);

// The computer players' random streams start from this seed at every game
// start from now on, instead of a fresh seed for each game: repeatable games
// for tests and the strength benchmark.
void seedComputers(std::uint64_t seed);

} // namespace input

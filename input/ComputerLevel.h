// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Driver.h"

namespace input {

// Which ball the computer goes for.
enum class Chase {
    Nearest,        // the coming ball nearest its paddle in height
    FirstToArrive,  // the ball that reaches its paddle first, where it will arrive
    FirstReachable, // the first to arrive that the paddle can still reach in time
};

// What sets the levels apart.
struct LevelTraits {
    int reactionMs;   // how old the picture is that it plays on: a change is noticed this late
    double aimSpread; // twips: the spread of its aim about the ball's centre
    Chase chase;
    bool guardsBallZero; // where losing ball 0 restarts the round, ball 0 comes first
    // The chance, for each ball it goes for, that it misjudges the ball
    // altogether: even Hard lets a lone ball by now and then, so a game with
    // one ball can be won against it.
    double lapseChance;
};

LevelTraits traitsOf(Level level);

} // namespace input

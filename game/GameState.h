// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FixedArray.h"

#include <cstdint>

// The one record of game settings and live game data. Every field starts at
// zero or false; nothing ever resets the record as a whole.
struct GameState {
    using Integer = std::int16_t;

    bool ClassicMode = false; // a lost ball 0 restarts the round
    bool BallsBounce = false; // balls rebound off each other and are served in a row
    Integer BaseSpeed = 0;    // twips added to every ball step on serve
    Integer RegenCount = 0;   // balls regenerated since the count last reached RegenPerTick
    Integer RegenPerTick = 0; // regenerated balls at which a regeneration tick stops
    bool RandomSpeed = false; // ball steps are drawn at random on serve
    Integer TimeLimit = 0;    // game length in seconds as configured
    Integer TimeLeft = 0;     // seconds left on the game clock
    Integer TickInterval = 0; // milliseconds between ball ticks and paddle ticks
    platform::FixedArray<Integer, 1, 2> Score;    // points of player 1 and player 2
    platform::FixedArray<Integer, 0, 12> BallDX;  // horizontal step, twips per tick
    platform::FixedArray<Integer, 0, 12> BallDY;  // vertical step, twips per tick
    Integer LastBall = 0;                         // index of the last ball in play
    Integer PaddleStep = 0;                       // paddle step, twips per paddle tick
    platform::FixedArray<Integer, 1, 2> PaddleDX; // current step of each paddle
    bool CountdownDone = false;
    Integer Countdown = 0; // digit shown by the countdown

    bool operator==(const GameState&) const = default;
};

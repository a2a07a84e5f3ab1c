// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

namespace platform {
class Shape;
}

namespace Module1 {

// The shared game record.
extern GameState Game;

// Strict overlap of two rectangles: touching edges do not collide. Inline: the
// ball tick calls it up to 221 times.
constexpr bool Collide(GameState::Integer top1, GameState::Integer height1,
                       GameState::Integer left1, GameState::Integer width1, GameState::Integer top2,
                       GameState::Integer height2, GameState::Integer left2,
                       GameState::Integer width2)
{
    // Sums in int: 16-bit operands cannot overflow there.
    return left2 < left1 + width1 && left1 < left2 + width2 && top1 < top2 + height2 &&
           top2 < top1 + height1;
}

// A shape's geometry rounded to whole twips (halves to even), as Collide takes it.
struct Box {
    GameState::Integer top, height, left, width;
};
Box BoxOf(const platform::Shape& shape);

constexpr bool Collide(const Box& a, const Box& b)
{
    return Collide(a.top, a.height, a.left, a.width, b.top, b.height, b.left, b.width);
}

// Opens a round: hides the balls, counts down 3-2-1-0 on the playfield while
// the program stays live, then serves balls 0 to LastBall and starts the clock
// and regeneration. Returns when the countdown is over, or at once, serving
// nothing, if the game ends during it.
void StartRound();

// Where both paddles stand for the next game: centred on the field (Left, twips).
inline constexpr double paddleHome = 2040;

// Ends the game: writes the result, stops the game timers, resets scores and
// paddles, and swaps the playfield for the result window.
void EndGame();

// Ends the program at once.
void QuitGame();

// Tests that run two programs in one process: swaps the game record and the
// count of games ended with another program's.
void swapRecord(GameState& game, unsigned& gamesEnded);

} // namespace Module1

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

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

// A rectangle rounded to whole twips (halves to even), as Collide takes it.
struct Box {
    GameState::Integer top, height, left, width;
};

// A position in whole twips, halves to even. Positions stay far inside 16
// bits in play; it saturates rather than wraps if not. Inline: the ball tick
// rounds every ball's place.
inline GameState::Integer whole(double twips)
{
    using Limits = std::numeric_limits<GameState::Integer>;
    return GameState::Integer(
        std::lrint(std::clamp(twips, double(Limits::min()), double(Limits::max()))));
}

inline Box BoxOf(double left, double top, double width, double height)
{
    return {whole(top), whole(height), whole(left), whole(width)};
}

constexpr bool Collide(const Box& a, const Box& b)
{
    return Collide(a.top, a.height, a.left, a.width, b.top, b.height, b.left, b.width);
}

// Where both paddles stand for the next game: centred on the field (Left, twips).
inline constexpr double paddleHome = 2040;

} // namespace Module1

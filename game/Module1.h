#pragma once

#include "GameState.h"

namespace platform {
class Shape;
}

namespace Module1 {

// The shared game record.
extern GameState Game;

// Strict overlap of two rectangles: touching edges do not collide.
bool Collide(GameState::Integer top1, GameState::Integer height1, GameState::Integer left1,
             GameState::Integer width1, GameState::Integer top2, GameState::Integer height2,
             GameState::Integer left2, GameState::Integer width2);

// A shape's geometry rounded to whole twips (halves to even), as Collide takes it.
struct Box {
    GameState::Integer top, height, left, width;
};
Box BoxOf(const platform::Shape& shape);

inline bool Collide(const Box& a, const Box& b)
{
    return Collide(a.top, a.height, a.left, a.width, b.top, b.height, b.left, b.width);
}

// Ends the program at once.
void QuitGame();

} // namespace Module1

#include "Module1.h"

#include "platform/Runtime.h"
#include "platform/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

GameState Game;

bool Collide(GameState::Integer top1, GameState::Integer height1, GameState::Integer left1,
             GameState::Integer width1, GameState::Integer top2, GameState::Integer height2,
             GameState::Integer left2, GameState::Integer width2)
{
    // Sums in int: 16-bit operands cannot overflow there.
    return left2 < left1 + width1 && left1 < left2 + width2 && top1 < top2 + height2 &&
           top2 < top1 + height1;
}

namespace {

GameState::Integer whole(double twips)
{
    // Positions stay far inside 16 bits in play; saturate rather than wrap if not.
    using Limits = std::numeric_limits<GameState::Integer>;
    const long rounded = std::lrint(std::clamp(twips, double(Limits::min()), double(Limits::max())));
    return GameState::Integer(rounded);
}

} // namespace

Box BoxOf(const platform::Shape& shape)
{
    return {whole(shape.top()), whole(shape.height()), whole(shape.left()), whole(shape.width())};
}

void QuitGame() { platform::End(); }

} // namespace Module1

#include "Module1.h"

#include "platform/Runtime.h"
#include "platform/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

GameState Game;

namespace {

GameState::Integer whole(double twips) {
    // Positions stay far inside 16 bits in play; saturate rather than wrap if not.
    using Limits = std::numeric_limits<GameState::Integer>;
    const long rounded =
        std::lrint(std::clamp(twips, double(Limits::min()), double(Limits::max())));
    return GameState::Integer(rounded);
}

} // namespace

Box BoxOf(const platform::Shape& shape) {
    return {whole(shape.top()), whole(shape.height()), whole(shape.left()), whole(shape.width())};
}

void QuitGame() {
    platform::End();
}

} // namespace Module1

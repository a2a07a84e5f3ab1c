#include "Gamepads.h"

// Placeholder until SDL is in: no pads.
namespace input::gamepads {

std::vector<Pad> connected()
{
    return {};
}

void start(PingBopple& /*field*/, const std::array<QString, 2>& /*pads*/) {}

void stop() {}

} // namespace input::gamepads

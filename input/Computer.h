#pragma once

#include "Driver.h"

#include <cstdint>

class PingBopple;

namespace input {

// The computer as a player: once per paddle tick it looks at the field as a
// player sees it (the visible balls, where they are and which way they move,
// and its own paddle) and presses or releases its paddle's directions through
// the playfield's paddle intents. Its own random stream, never the game's.
class Computer {
public:
    Computer(int player, Level level, std::uint64_t seed);

    void tick(PingBopple& field);

private:
    int player_;
    Level level_;
    std::uint64_t seed_;
};

} // namespace input

#include "Computer.h"

// Placeholder until the computer plays: it holds still.
namespace input {

Computer::Computer(int player, Level level, std::uint64_t seed)
    : player_(player)
    , level_(level)
    , seed_(seed)
{
}

void Computer::tick(PingBopple& /*field*/) {}

} // namespace input

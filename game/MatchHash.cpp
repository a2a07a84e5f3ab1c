// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Match.h"

#include <bit>
#include <sstream>

std::uint64_t Match::hash() const
{
    // FNV-1a over the little-endian bytes of each field, doubles by their bits.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Fields arrive in the fixed order of walk, every timer and the random state included, so the
    // hash depends on that order as well as on the values; a negative whole number converts to its
    // 64-bit two's-complement pattern, so -1 feeds eight 0xff bytes.
    visit([&hash](auto field) {
        std::uint64_t value;
        if constexpr (std::is_floating_point_v<decltype(field)>)
            value = std::bit_cast<std::uint64_t>(double(field));
        else
            value = std::uint64_t(field);
        // The bytes go lowest first by shifting rather than by reading memory, so machines of
        // either byte order reach the same hash.
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    });
    return hash;
}

std::string Match::dump() const
{
    std::ostringstream text;
    const GameState& g = record;
    text << "at " << now() << " ms; balls";
    for (int i = 0; i <= 12; ++i) {
        const Ball& b = balls[std::size_t(i)];
        text << ' ' << i << ":(" << b.left << ',' << b.top << ")+(" << g.BallDX(i) << ','
             << g.BallDY(i) << ')' << (b.visible ? "" : " hidden");
    }
    text << "; paddle 1 at " << paddleLeft[1] << " step " << g.PaddleDX(1) << ", paddle 2 at "
         << paddleLeft[2] << " step " << g.PaddleDX(2);
    text << "; score " << g.Score(1) << " to " << g.Score(2) << "; time left " << g.TimeLeft
         << "; regenerated " << g.RegenCount;
    text << "; countdown " << g.Countdown << (countdownShown ? " shown" : "")
         << (paused ? "; paused" : "");
    text << "; timers";
    // Timers are listed by id, numbered from 1; "stopped" means not running, and for a "kept"
    // timer the number after @ is the rest of its period, not a moment.
    for (int id = 0; id < TimerId::count; ++id) {
        const MatchTimers::Timer& t = timers[TimerId(id)];
        text << ' ' << id + 1 << ':' << t.interval << (t.running ? "" : " stopped")
             << (t.kept ? " kept" : "") << '@' << t.due;
    }
    text << "; random " << std::hex << random.state();
    return text.str();
}

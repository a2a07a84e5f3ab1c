// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StateHash.h"

#include "game/GameState.h"
#include "game/Module1.h"
#include "game/PingBopple.h"

#include <QStringList>
#include <vector>

namespace net {

namespace {

// The state as whole numbers, in a fixed order.
std::vector<std::int64_t> fields(const GameState& g, const PingBopple& f)
{
    std::vector<std::int64_t> v;
    // Each of the 13 balls adds five values (left, top, x step, y step, visibility as 0 or 1), so
    // ball i's values start at index i * 5.
    for (int i = 0; i <= 12; ++i) {
        const Module1::Box box = Module1::BoxOf(f.Ball(i));
        v.insert(v.end(), {box.left, box.top, g.BallDX(i), g.BallDY(i), f.Ball(i).isVisible()});
    }
    // Then three values per paddle, at 65 to 67 for paddle 1 and 68 to 70 for paddle 2: left,
    // step, score.
    for (int p : {1, 2})
        v.insert(v.end(), {Module1::BoxOf(f.Object(p)).left, g.PaddleDX(p), g.Score(p)});
    v.insert(v.end(), {g.TimeLeft, g.RegenCount, g.LastBall});
    return v;
}

} // namespace

std::uint64_t stateHash(const GameState& game, const PingBopple& field)
{
    // FNV-1a over the little-endian bytes of each value.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::int64_t value : fields(game, field)) {
        for (int byte = 0; byte < 8; ++byte) {
            // Shifting and masking takes the lowest byte first, so the bytes hashed are the same
            // on any machine whatever its own byte order.
            hash ^= std::uint64_t(value >> (8 * byte)) & 0xff;
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

QString stateDump(const GameState& game, const PingBopple& field)
{
    const std::vector<std::int64_t> v = fields(game, field);
    QStringList balls;
    // Reads the vector in the same layout that fields() builds, five values per ball.
    for (std::size_t i = 0; i < 13; ++i) {
        const std::size_t at = i * 5;
        balls << QStringLiteral("%1:(%2,%3)+(%4,%5)%6")
                     .arg(i)
                     .arg(v[at])
                     .arg(v[at + 1])
                     .arg(v[at + 2])
                     .arg(v[at + 3])
                     .arg(v[at + 4] ? "" : " hidden");
    }
    // Index 65 is paddle 1's left; scores sit at p + 2 and p + 5, which is why the arguments below
    // are not in vector order.
    const std::size_t p = 13 * 5;
    return QStringLiteral("balls %1; paddle 1 at %2 step %3, paddle 2 at %4 step %5; "
                          "score %6 to %7; time left %8; regenerated %9")
        .arg(balls.join(QLatin1String("; ")))
        .arg(v[p])
        .arg(v[p + 1])
        .arg(v[p + 3])
        .arg(v[p + 4])
        .arg(v[p + 2])
        .arg(v[p + 5])
        .arg(v[p + 6])
        .arg(v[p + 7]);
}

} // namespace net

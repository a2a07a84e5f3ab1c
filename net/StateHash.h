// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

class PingBopple;
struct GameState;

namespace net {

// A fingerprint of everything that decides the rest of a game: each ball's
// place, step and visibility, the paddles, the scores, the time left and the
// regeneration count. Two machines in step have equal hashes.
std::uint64_t stateHash(const GameState& game, const PingBopple& field);
// The same state in words, for stderr when two machines disagree.
QString stateDump(const GameState& game, const PingBopple& field);

} // namespace net

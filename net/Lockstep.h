// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Protocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace net {

// The inputs both players agreed on in one round: a byte per paddle tick for
// each player (Inputs::Bits). This machine's come from its drivers, sampled
// `delay` ticks ahead; the peer's come in Inputs messages, which repeat every
// tick the peer has not acknowledged, so a lost message costs nothing. Ticks
// count from 1; the first `delay` ticks are empty on both sides.
class Lockstep {
public:
    Lockstep(std::uint16_t round, int delay);

    // This machine's byte for its next tick.
    void recordLocal(std::uint8_t bits);

    // The peer's messages. False: a message no honest peer sends (it
    // contradicts what it sent before, or reaches too far ahead); nothing
    // is kept of it.
    bool receive(const Inputs& inputs);
    bool receive(const Ack& ack);

    // The last tick for which both players' bytes are known.
    std::uint32_t knownThrough() const;
    // Both players' bytes for a known tick: [0] this machine's, [1] the peer's.
    std::array<std::uint8_t, 2> at(std::uint32_t tick) const;

    // The local ticks the peer has not acknowledged, at most maxInputs of
    // them; none when it has them all.
    std::optional<Inputs> unacknowledged() const;
    Ack ack() const;

private:
    std::uint16_t round_;
    std::vector<std::uint8_t> local_;  // by tick; [0] unused
    std::vector<std::uint8_t> remote_; // by tick; [0] unused
    std::uint32_t peerHas_;            // the first local tick the peer lacks
};

} // namespace net

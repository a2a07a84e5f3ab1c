// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Protocol.h"

#include <cstdint>
#include <vector>

namespace net {

// Both players' inputs as the two machines pass them to each other. Each
// machine numbers its own from 0, in the order they take effect, and sends
// every one the other has not acknowledged with the moment before which it
// has no more. The messages repeat until acknowledged, so a lost one costs
// nothing, and one that comes late or twice changes nothing.
class InputExchange {
public:
    explicit InputExchange(std::uint16_t round);

    // This machine's next input.
    void addLocal(const Inputs::Entry& entry);
    // This machine has no more inputs before `moment`.
    void setLocalThrough(std::uint32_t moment);

    // The peer's messages. False: a message no honest peer sends (it
    // contradicts what it sent before); nothing is kept of it. The peer's
    // entries not seen before are added to `fresh`.
    bool receive(const Inputs& inputs, std::vector<Inputs::Entry>& fresh);
    bool receive(const Ack& ack);

    // Every input of the peer's before this moment is known.
    std::uint32_t peerThrough() const { return peerThrough_; }

    // What the peer still lacks, at most maxInputs entries, with the moment
    // they reach and what this machine has of the peer's; sent even when
    // empty, for the moment.
    Inputs unacknowledged(std::int16_t lead) const;
    Ack ack() const;

private:
    std::uint16_t round_;
    std::vector<Inputs::Entry> local_;
    std::uint32_t localThrough_ = 0;
    std::uint32_t peerHas_ = 0; // the first local entry the peer lacks
    std::vector<Inputs::Entry> remote_;
    std::uint32_t peerThrough_ = 0;
};

} // namespace net

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lockstep.h"

#include <algorithm>

namespace net {

namespace {
// A peer runs at most its input delay ahead of the inputs it has from us.
constexpr std::uint32_t maxAhead = 2 * 8 + maxInputs;
} // namespace

// Each vector starts with delay + 1 zero bytes: index 0, which is unused, and the empty ticks.
// With delay 2, ticks 1 and 2 are zero on both sides. Those ticks are never sent, so the peer
// starts out lacking tick delay + 1.
Lockstep::Lockstep(std::uint16_t round, int delay)
    : round_(round)
    , local_(std::size_t(delay) + 1, 0)
    , remote_(std::size_t(delay) + 1, 0)
    , peerHas_(std::uint32_t(delay) + 1)
{
}

void Lockstep::recordLocal(std::uint8_t bits)
{
    local_.push_back(bits);
}

bool Lockstep::receive(const Inputs& inputs)
{
    if (inputs.round != round_)
        return true; // a straggler from another round
    // The sum is 64-bit so it cannot overflow. A count of 0 gives last = firstTick - 1.
    const std::uint64_t last = std::uint64_t(inputs.firstTick) + inputs.count - 1;
    // Tick 0 is never sent, and a peer beyond maxAhead ticks of ours is too far ahead.
    if (inputs.firstTick == 0 || last > local_.size() + maxAhead)
        return false;
    for (std::uint32_t i = 0; i < inputs.count; ++i) {
        const std::uint32_t tick = inputs.firstTick + i;
        // Ticks already held must match exactly; one different byte refuses the whole message.
        if (tick < remote_.size() && remote_[tick] != inputs.ticks[i])
            return false;
    }
    // Ticks beyond a gap wait for a message that covers the gap.
    for (std::uint32_t i = 0; i < inputs.count; ++i)
        if (inputs.firstTick + i == remote_.size())
            remote_.push_back(inputs.ticks[i]);
    return true;
}

bool Lockstep::receive(const Ack& ack)
{
    if (ack.round != round_)
        return true;
    // Acknowledging a tick this machine has not yet recorded is refused.
    if (ack.nextTick > local_.size())
        return false;
    // max keeps a late, older Ack from moving peerHas_ back.
    peerHas_ = std::max(peerHas_, ack.nextTick);
    return true;
}

std::uint32_t Lockstep::knownThrough() const
{
    // Both sizes are at least delay + 1, so the result is never negative. With 10 local and 7
    // remote entries, it is tick 6.
    return std::uint32_t(std::min(local_.size(), remote_.size()) - 1);
}

std::array<std::uint8_t, 2> Lockstep::at(std::uint32_t tick) const
{
    return {local_.at(tick), remote_.at(tick)};
}

std::optional<Inputs> Lockstep::unacknowledged() const
{
    if (peerHas_ >= local_.size())
        return std::nullopt;
    Inputs inputs;
    inputs.round = round_;
    inputs.firstTick = peerHas_;
    // The count is capped at maxInputs, so it fits the byte.
    inputs.count = std::uint8_t(std::min<std::size_t>(local_.size() - peerHas_, maxInputs));
    std::copy_n(local_.begin() + peerHas_, inputs.count, inputs.ticks.begin());
    return inputs;
}

Ack Lockstep::ack() const
{
    // The next tick wanted is the first one not yet held: remote_.size().
    return {round_, std::uint32_t(remote_.size())};
}

} // namespace net

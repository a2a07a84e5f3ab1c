// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputExchange.h"

#include <algorithm>

namespace net {

namespace {
// More than a person could press in a game of hours: a peer that sends more
// is not playing.
constexpr std::size_t mostInputs = 1u << 20;
} // namespace

InputExchange::InputExchange(std::uint16_t round)
    : round_(round)
{
}

void InputExchange::addLocal(const Inputs::Entry& entry)
{
    local_.push_back(entry);
}

void InputExchange::setLocalThrough(std::uint32_t moment)
{
    localThrough_ = std::max(localThrough_, moment);
}

bool InputExchange::receive(const Inputs& inputs, std::vector<Inputs::Entry>& fresh)
{
    if (inputs.round != round_)
        return true; // a straggler from another round
    if (!receive(Ack{inputs.round, inputs.next}))
        return false;
    if (inputs.first > remote_.size())
        return true; // beyond a gap: a message that covers the gap comes again
    for (std::uint32_t i = 0; i < inputs.count; ++i) {
        const Inputs::Entry& entry = inputs.entries[i];
        const std::size_t number = std::size_t(inputs.first) + i;
        if (number < remote_.size()) {
            if (remote_[number] != entry)
                return false;
            continue;
        }
        // Nothing before a moment the peer said it had no more inputs before.
        if (entry.at < peerThrough_ || (!remote_.empty() && entry.at < remote_.back().at) ||
            remote_.size() >= mostInputs)
            return false;
        remote_.push_back(entry);
        fresh.push_back(entry);
    }
    peerThrough_ = std::max(peerThrough_, inputs.through);
    return true;
}

bool InputExchange::receive(const Ack& ack)
{
    if (ack.round != round_)
        return true;
    if (ack.next > local_.size())
        return false;
    peerHas_ = std::max(peerHas_, ack.next);
    return true;
}

Inputs InputExchange::unacknowledged(std::int16_t lead) const
{
    Inputs inputs;
    inputs.round = round_;
    inputs.first = peerHas_;
    inputs.lead = lead;
    inputs.next = std::uint32_t(remote_.size());
    inputs.count = std::uint8_t(std::min<std::size_t>(local_.size() - peerHas_, maxInputs));
    std::copy_n(local_.begin() + peerHas_, inputs.count, inputs.entries.begin());
    const std::size_t after = std::size_t(peerHas_) + inputs.count;
    // Cut short, the message vouches only for the moments before the first it leaves out.
    inputs.through =
        after < local_.size() ? std::min(localThrough_, local_[after].at) : localThrough_;
    return inputs;
}

Ack InputExchange::ack() const
{
    return {round_, std::uint32_t(remote_.size())};
}

} // namespace net

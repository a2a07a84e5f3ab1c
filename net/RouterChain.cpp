// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RouterChain.h"

namespace net {

RouterChain::RouterChain(std::vector<std::unique_ptr<Router>> ways)
    : ways_(std::move(ways))
{
}

MapAnswer RouterChain::map(std::uint16_t internalPort)
{
    mapped_ = nullptr;
    MapAnswer first;
    for (const auto& way : ways_) {
        MapAnswer answer = way->map(internalPort);
        if (answer.outcome == MapAnswer::Outcome::Mapped) {
            mapped_ = way.get();
            return answer;
        }
        // A router that answered and refused says more than one that did not answer.
        if (first.outcome == MapAnswer::Outcome::NoRouter)
            first = answer;
    }
    return first;
}

bool RouterChain::renew(const PortMapping& mapping)
{
    return mapped_ && mapped_->renew(mapping);
}

void RouterChain::unmap(const PortMapping& mapping)
{
    if (mapped_)
        mapped_->unmap(mapping);
    mapped_ = nullptr;
}

} // namespace net

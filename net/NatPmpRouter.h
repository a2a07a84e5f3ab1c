// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Router.h"

namespace net {

// The router as NAT-PMP shows it (the default gateway, on UDP port 5351), through libnatpmp,
// which also parses its answers: for routers that do not speak UPnP.
class NatPmpRouter : public Router {
public:
    MapAnswer map(std::uint16_t internalPort) override;
    bool renew(const PortMapping& mapping) override;
    void unmap(const PortMapping& mapping) override;
};

} // namespace net

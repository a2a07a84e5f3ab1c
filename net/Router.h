// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace net {

// A UDP port that the router forwards from its outside address to this machine.
struct PortMapping {
    QString externalAddress;
    std::uint16_t externalPort = 0;
    std::uint16_t internalPort = 0;
    std::uint32_t leaseSeconds = 0; // 0: until it is removed; NAT-PMP's may be any 32-bit count
};

// What the router said to a request for a mapping.
struct MapAnswer {
    enum class Outcome { Mapped, NoRouter, Refused };
    Outcome outcome = Outcome::NoRouter;
    PortMapping mapping; // when mapped
    int error = 0;       // the router's own code, when refused: for the log
};

// The local network's router, asked to open a port to the internet. Every call blocks (finding
// the router waits up to about 2 s for answers), so the port mapper makes them on a thread of
// its own, one at a time.
class Router {
public:
    virtual ~Router() = default;

    virtual MapAnswer map(std::uint16_t internalPort) = 0;
    // Asks again before the lease runs out; false when the router did not take it.
    virtual bool renew(const PortMapping& mapping) = 0;
    virtual void unmap(const PortMapping& mapping) = 0;
};

} // namespace net

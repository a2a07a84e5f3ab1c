// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Router.h"

#include <memory>

namespace net {

// The router as UPnP IGD (Internet Gateway Device) shows it, through miniupnpc, which also
// parses the router's answers.
class UpnpRouter : public Router {
public:
    UpnpRouter();
    ~UpnpRouter() override;

    MapAnswer map(std::uint16_t internalPort) override;
    bool renew(const PortMapping& mapping) override;
    void unmap(const PortMapping& mapping) override;

private:
    struct Gateway; // the router found by the last map: its control address, our LAN address
    std::unique_ptr<Gateway> gateway_;

    int add(std::uint16_t externalPort, std::uint16_t internalPort,
            std::uint32_t leaseSeconds) const;
};

} // namespace net

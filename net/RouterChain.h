// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Router.h"

#include <memory>
#include <vector>

namespace net {

// Routers speak one way or another: each way is asked in turn until one maps the port, and
// that one renews and removes it.
class RouterChain : public Router {
public:
    explicit RouterChain(std::vector<std::unique_ptr<Router>> ways);

    MapAnswer map(std::uint16_t internalPort) override;
    bool renew(const PortMapping& mapping) override;
    void unmap(const PortMapping& mapping) override;

private:
    std::vector<std::unique_ptr<Router>> ways_;
    Router* mapped_ = nullptr; // the way that made the mapping
};

} // namespace net

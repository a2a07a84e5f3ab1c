// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUdpSocket>
#include <cstdint>

// A UDP port nobody uses now: the system's pick for a socket bound to port 0.
// Tests that use it link Qt6::Network.
inline std::uint16_t freePort()
{
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::LocalHost, 0))
        return 0;
    return probe.localPort();
}

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LanProbe.h"

#include "game/GameSetup.h"

#include <cstdint>
#include <span>
#include <vector>

class QHostAddress;

namespace net {

// What a game that hosts answers a search of the local network: its versions,
// this machine's name and the mode of the last game it started as host. Only
// a sender on one of this machine's own networks is answered: a game port
// opened to the internet does not tell the world the machine's name.
class LanAnswer {
public:
    // The host started a game: later answers name its mode.
    void gameStarted(const GameSetup& setup);
    lan::Mode mode() const { return mode_; }

    // The answer to a datagram, or nothing when it is not a probe from this network.
    std::vector<std::uint8_t> to(std::span<const std::uint8_t> datagram,
                                 const QHostAddress& sender) const;

    // The mode select's presets by name; anything else came from Custom Rules.
    static lan::Mode modeOf(const GameSetup& setup);
    static bool onThisNetwork(const QHostAddress& sender);

private:
    lan::Mode mode_ = lan::Mode::HostChooses;
};

} // namespace net

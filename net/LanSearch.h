// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LanProbe.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QUdpSocket;

namespace net {

// The games hosted on the local network, as a search finds them: a probe
// broadcast to the game port about once a second, from a socket of its own,
// and the hosts that answer, each kept while its answers keep coming. Nothing
// is sent, and no socket exists, while it does not search.
class LanSearch : public QObject {
public:
    struct Game {
        QHostAddress address;
        std::uint16_t port = 0;
        lan::Answer answer;
        // The host speaks this game's network version.
        bool joinable() const;
    };

    LanSearch();
    ~LanSearch() override;

    // Probes at once and then every second; called again with another port,
    // starts over there.
    void start(std::uint16_t port);
    // Stops probing, closes the socket and forgets the games.
    void stop();
    bool searching() const { return socket_ != nullptr; }

    // By host name, then address.
    const std::vector<Game>& games() const { return games_; }
    std::function<void()> onChanged; // a game came, went or changed; the search began or ended

    static constexpr int probeIntervalMs = 1000;
    // Two probes unanswered: the host has gone (or stopped hosting).
    static constexpr int forgetAfterMs = 2500;

    // Tests keep their probes on this machine: VB_LAN_PROBE_TARGETS, a comma-separated list
    // of IPv4 addresses, takes the place of every network's broadcast address.
    static constexpr char targetsVariable[] = "VB_LAN_PROBE_TARGETS";

private:
    struct Heard {
        Game game;
        qint64 at = 0;
    };

    void probe();
    void read();
    void forgetSilent();
    void publish();
    std::vector<QHostAddress> targets() const;

    std::unique_ptr<QUdpSocket> socket_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::uint16_t port_ = 0;
    std::vector<Heard> heard_;
    std::vector<Game> games_;
};

} // namespace net

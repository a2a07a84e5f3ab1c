// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QHostAddress;
class QSocketNotifier;
struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace net {

// One ENet host on this machine, talking to one peer: listening for one guest,
// or connected to one host. It is polled on the Qt event loop (its socket's
// notifier, and a short timer for ENet's resends, pings and timeouts); there is
// no thread. Nothing listens, and no socket exists, unless one of these does.
//
// Callbacks may destroy the transport; nothing touches it afterwards.
class EnetTransport {
    Q_DECLARE_TR_FUNCTIONS(EnetTransport)

public:
    // Listens on every address at `port` for one guest. Null, with *error in
    // words a player reads, when the port cannot be used.
    static std::unique_ptr<EnetTransport> listen(std::uint16_t port, QString* error);
    // Connects to host:port. The host name is looked up without blocking the
    // window (IPv4: ENet speaks nothing else); onFailed if the lookup fails or
    // nobody answers within about 5 s. Nothing is called back before this returns.
    static std::unique_ptr<EnetTransport> connect(const QString& host, std::uint16_t port);
    // Without close() first: gone without a word, and the peer notices by the
    // silence. After close(): the goodbye goes on without it, a second at most.
    ~EnetTransport();

    EnetTransport(const EnetTransport&) = delete;
    EnetTransport& operator=(const EnetTransport&) = delete;

    // To the one peer: reliable (arrives once and in order) or not (may be
    // lost or overtaken). Sent at once; nothing when there is no peer.
    void send(std::span<const std::uint8_t> datagram, bool reliable);
    // A polite goodbye: what is queued (a goodbye message sent just before)
    // goes first, then the peer is told at once. No callback comes after this.
    void close();

    std::function<void()> onConnected;                             // the peer is there
    std::function<void(std::span<const std::uint8_t>)> onReceived; // one datagram from the peer
    std::function<void()> onDisconnected;             // the peer left, or was silent too long
    std::function<void(const QString& why)> onFailed; // connect: lookup failed or no answer
    // Host: a further guest while one is connected gets this datagram
    // (reliable), then is disconnected: exactly one guest per host.
    std::vector<std::uint8_t> refusal;
    // Host, while no guest is connected: each datagram that reaches the game
    // port is shown here first, with its sender (a search for games on the
    // network). What this returns goes back to the sender from the game port,
    // and ENet never sees that datagram; an empty answer leaves it to ENet.
    // It must not destroy the transport.
    std::function<std::vector<std::uint8_t>(std::span<const std::uint8_t> datagram,
                                            const QHostAddress& sender)>
        answerStray;

    // The peer's address and port, "192.0.2.7:41414"; empty without a peer.
    QString peerName() const;

    // While its owner wakes often anyway (a game running), the owner calls
    // poll() at its own wakes and the transport wakes nobody; otherwise
    // arrivals and ENet's own timers wake it, as they do at first.
    void setPolledByOwner(bool byOwner);
    // Reads what has arrived and does ENet's work now. Callbacks may destroy
    // the transport.
    void poll();

    // How long a peer may go unheard before it counts as gone, in ms (a quiet
    // connection is pinged four times a second).
    static constexpr std::uint32_t silenceLimitMs = 2000;
    // How long a connection attempt waits for an answer, in ms.
    static constexpr int connectLimitMs = 5000;

private:
    EnetTransport();
    bool startHost(std::uint16_t port, bool listening);
    void startConnect(std::uint32_t ipv4, std::uint16_t port);
    void fail(const QString& why);
    // False when a callback destroyed the transport.
    bool handle(_ENetEvent& event);
    // False when the peer has been silent too long, and so is gone.
    bool peerHeardOf();
    // ENet's hook for every datagram that arrives, before ENet reads it.
    static int intercept(_ENetHost* host, _ENetEvent* event);

    QObject context_; // host name lookups and timers end with the transport
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;       // the one peer, once connected
    _ENetPeer* connecting_ = nullptr; // a guest's attempt, until it is answered
    std::unique_ptr<QSocketNotifier> readable_;
    QTimer service_;  // ENet's own resends, pings and timeouts
    QTimer deadline_; // a name lookup or a connection attempt that takes too long
    int lookup_ = -1;
    QString remote_;            // what the guest asked for, "host:port"
    std::uint32_t heardAt_ = 0; // ENet's time of the peer's last datagram
    bool closing_ = false;
    bool listening_ = false; // a host, not a guest
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace net

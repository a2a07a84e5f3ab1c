// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldView.h"
#include "LanAnswer.h"
#include "NetworkGame.h"
#include "Protocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace net {

class EnetTransport;
class PortMapper;
class Router;
struct MapAnswer;
class WaitingNote;
class NetworkWindow;

// Network play on this machine: the one connection, the greeting, the games
// the host starts, and what the player sees when something goes wrong. The
// host is player 1 and chooses every game on its mode select; the guest is
// player 2 and waits in the network window for the host's choice.
class Session : public QObject, private Link {
    Q_DECLARE_TR_FUNCTIONS(Session)

public:
    static Session& instance();

    // Hooks the session to the network window's Host, Join and Cancel.
    void attach(NetworkWindow& window);

    void host(std::uint16_t port);
    void join(const QString& host, std::uint16_t port);
    // Leaves network play, telling the peer; back to the start screen.
    void leave();

    // The router asked to open the hosted port to the internet; by default the local network's
    // own, through UPnP or else NAT-PMP, unless VB_PORT_MAPPING=off (tests that must not look
    // for one).
    void useRouter(std::unique_ptr<Router> router);

    bool isOpen() const { return transport_ != nullptr; }
    bool isConnected() const { return state_ == State::Connected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Closed, Waiting, Connected };

    Session();

    void open(std::unique_ptr<EnetTransport> transport, bool hosting);
    void connected();
    void received(std::span<const std::uint8_t> datagram);
    void handle(const Message& message);
    void refused(const Refuse& refuse);
    void peerSpeaks(std::uint16_t version);
    bool hostStart(const GameSetup& setup);
    void startGame(const Start& start, int localPlayer);
    void finishGame();
    void wake();
    void armWake();
    void checkHold();
    // This player leaves a game that has waited for the other player too long.
    void leaveStalled();
    void ping();
    void showStatus();
    PortMapper* portMapper();
    // The router's answer while the host waits: the address to give out, or why there is none.
    void mapped(const MapAnswer& answer);
    // Ends network play: the game if one runs, the connection, and then the
    // start screen and the message, if there is one.
    // The last message goes to the peer first, when there is one.
    void close(const QString& message, std::optional<Message> last, bool toStart = true);

    void send(const Message& message, bool reliable) override;

    State state_ = State::Closed;
    bool hosting_ = false;
    std::unique_ptr<EnetTransport> transport_;
    FieldView fieldView_;
    std::unique_ptr<NetworkGame> game_;
    std::uint16_t games_ = 0; // started, numbering them on the wire
    QElapsedTimer elapsed_;
    QTimer wake_, ping_, hold_;
    std::uint32_t nonce_ = 0;
    int roundTrip_ = -1;
    QString peer_;
    NetworkWindow* window_ = nullptr;
    std::unique_ptr<PortMapper> mapper_; // made when first hosting
    std::uint16_t hostPort_ = 0;
    QPointer<WaitingNote> waiting_; // on the field, made when first needed
    LanAnswer lanAnswer_;           // while hosting, to searches of the local network
};

} // namespace net

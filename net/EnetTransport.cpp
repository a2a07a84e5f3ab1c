// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnetTransport.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QSocketNotifier>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include <enet/enet.h>
#include <enet/time.h>

namespace net {

namespace {

enum Channel : enet_uint8 { reliableChannel, unreliableChannel, channelCount };

// The host and one more: a second guest gets a slot of its own, so that it
// can be told no; with none ENet would ignore it until it gave up.
constexpr std::size_t hostPeers = 2;

// ENet reassembles a message as large as its sender says, up to this; our
// messages are a few dozen bytes, so no sender makes us keep more.
constexpr std::size_t largestPacket = 4096;
constexpr std::size_t largestWaiting = 64 * 1024;

// A quiet peer is pinged this often. ENet itself notices a lost peer only
// when a resend falls due, and resends come ever further apart on a slow or
// lossy link: the silence limit is kept here, on every poll, and ENet's own
// only backs it up.
constexpr enet_uint32 pingIntervalMs = 250;
// ENet also gives up on its own when one reliable message goes unanswered
// through five resends (its timeout limit) for its timeout minimum, however
// well the peer is heard meanwhile: on a link that loses 8 % each way a send
// or its answer fails one time in seven, and with a few reliable messages a
// second a game now and then ended "Connection lost" with both sides well.
// So ENet waits for one message as long as for all: only a reliable message
// unanswered for this long ends the connection (then the peer has been
// silent for long, and the silence limit has spoken first).
constexpr enet_uint32 enetTimeoutMs = 30000;
constexpr enet_uint32 enetTimeoutLimit = 1024; // resends double the wait: never reached first
// ENet's resends, pings and the silence limit need a poll now and then;
// arrivals wake it at once through the socket.
constexpr int serviceIntervalMs = 100;

// Every datagram from a connected peer, whatever it holds: the time it came.
void noteArrival(ENetHost* host)
{
    for (ENetPeer* peer = host->peers; peer < host->peers + host->peerCount; ++peer)
        if (peer->data && peer->address.host == host->receivedAddress.host &&
            peer->address.port == host->receivedAddress.port)
            *static_cast<std::uint32_t*>(peer->data) = enet_time_get();
}

// Which transport a host belongs to: ENet's intercept hook is given the host alone.
std::unordered_map<const ENetHost*, EnetTransport*>& owners()
{
    static std::unordered_map<const ENetHost*, EnetTransport*> map;
    return map;
}

bool initialised()
{
    static const bool ok = enet_initialize() == 0;
    return ok;
}

struct PacketDeleter {
    void operator()(ENetPacket* packet) const { enet_packet_destroy(packet); }
};
using Packet = std::unique_ptr<ENetPacket, PacketDeleter>;

QString addressText(const ENetAddress& address)
{
    return QStringLiteral("%1:%2")
        .arg(QHostAddress(qFromBigEndian(address.host)).toString())
        .arg(address.port);
}

// A closed transport's host, kept after the transport is gone until its
// goodbye is finished: what was sent last is acknowledged, then the peer is
// told. After a second, or when the program ends first, the peer is told at
// once, and what was not acknowledged may be lost.
class Linger : public QObject {
public:
    Linger(ENetHost* host, ENetPeer* peer)
        : QObject(QCoreApplication::instance())
        , host_(host)
        , peer_(peer)
    {
        auto* timer = new QTimer(this);
        QObject::connect(timer, &QTimer::timeout, this, [this] { service(); });
        timer->start(serviceIntervalMs);
        QTimer::singleShot(lingerLimitMs, this, [this] { finish(); });
    }

    ~Linger() override { end(); }

private:
    static constexpr int lingerLimitMs = 1000;

    void service()
    {
        ENetEvent event;
        while (host_ && enet_host_service(host_, &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE)
                enet_packet_destroy(event.packet);
            else if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer != peer_)
                enet_peer_disconnect_now(event.peer, 0);
            else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == peer_) {
                peer_ = nullptr;
                finish();
            }
        }
    }

    void finish()
    {
        end();
        deleteLater();
    }

    void end()
    {
        if (!host_)
            return;
        if (peer_)
            enet_peer_disconnect_now(peer_, 0);
        enet_host_destroy(host_);
        host_ = nullptr;
    }

    ENetHost* host_;
    ENetPeer* peer_;
};

} // namespace

EnetTransport::EnetTransport()
{
    service_.setInterval(serviceIntervalMs);
    QObject::connect(&service_, &QTimer::timeout, &context_, [this] { poll(); });
    deadline_.setSingleShot(true);
}

EnetTransport::~EnetTransport()
{
    *alive_ = false;
    if (lookup_ >= 0)
        QHostInfo::abortHostLookup(lookup_);
    readable_.reset(); // before ENet closes the socket it watches
    if (host_) {
        host_->intercept = nullptr;
        owners().erase(host_);
    }
    if (peer_)
        peer_->data = nullptr;
    if (closing_ && peer_)
        new Linger(host_, peer_); // the goodbye is under way: let it finish
    else if (host_)
        enet_host_destroy(host_);
}

bool EnetTransport::startHost(std::uint16_t port, bool listening)
{
    if (!initialised())
        return false;
    ENetAddress address{ENET_HOST_ANY, port};
    host_ = enet_host_create(listening ? &address : nullptr, listening ? hostPeers : 1,
                             channelCount, 0, 0);
    if (!host_)
        return false;
    host_->maximumPacketSize = largestPacket;
    host_->maximumWaitingData = largestWaiting;
    host_->intercept = intercept;
    owners()[host_] = this;
    listening_ = listening;
    readable_ = std::make_unique<QSocketNotifier>(qintptr(host_->socket), QSocketNotifier::Read);
    QObject::connect(readable_.get(), &QSocketNotifier::activated, &context_, [this] { poll(); });
    service_.start();
    return true;
}

std::unique_ptr<EnetTransport> EnetTransport::listen(std::uint16_t port, QString* error)
{
    std::unique_ptr<EnetTransport> transport(new EnetTransport);
    if (port == 0 || !transport->startHost(port, true)) {
        if (error)
            *error = tr("Port %1 is in use or reserved: try another port.").arg(port);
        return nullptr;
    }
    return transport;
}

std::unique_ptr<EnetTransport> EnetTransport::connect(const QString& host, std::uint16_t port)
{
    std::unique_ptr<EnetTransport> transport(new EnetTransport);
    EnetTransport* t = transport.get();
    t->remote_ = QStringLiteral("%1:%2").arg(host).arg(port);
    QObject::connect(&t->deadline_, &QTimer::timeout, &t->context_, [t, host] {
        if (t->lookup_ >= 0) {
            QHostInfo::abortHostLookup(t->lookup_);
            t->lookup_ = -1;
            t->fail(tr("%1 could not be looked up in time.").arg(host));
        } else {
            t->fail(tr("No game answered at %1.").arg(t->remote_));
        }
    });
    t->deadline_.start(connectLimitMs);

    // An address as digits needs no lookup (Qt would look up its name instead).
    QHostAddress literal;
    if (literal.setAddress(host)) {
        const bool ipv4 = literal.protocol() == QAbstractSocket::IPv4Protocol;
        QTimer::singleShot(0, &t->context_, [t, literal, port, ipv4] {
            if (ipv4)
                t->startConnect(literal.toIPv4Address(), port);
            else
                t->fail(tr("Network play needs an IPv4 address, not %1.").arg(literal.toString()));
        });
        return transport;
    }
    t->lookup_ = QHostInfo::lookupHost(host, &t->context_, [t, host, port](const QHostInfo& info) {
        t->lookup_ = -1;
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                t->startConnect(address.toIPv4Address(), port);
                return;
            }
        }
        t->fail(info.error() == QHostInfo::NoError
                    ? tr("%1 has no IPv4 address; network play needs one.").arg(host)
                    : tr("%1 could not be found. Check the name or address.").arg(host));
    });
    return transport;
}

void EnetTransport::startConnect(std::uint32_t ipv4, std::uint16_t port)
{
    if (!startHost(0, false)) {
        fail(tr("The network cannot be used on this computer."));
        return;
    }
    ENetAddress address{qToBigEndian(ipv4), port};
    connecting_ = enet_host_connect(host_, &address, channelCount, 0);
    if (!connecting_) {
        fail(tr("The network cannot be used on this computer."));
        return;
    }
    // The deadline decides; ENet's own limit only backs it up.
    enet_peer_timeout(connecting_, 0, 2 * connectLimitMs, 2 * connectLimitMs);
    enet_host_flush(host_);
    deadline_.start(connectLimitMs);
}

void EnetTransport::fail(const QString& why)
{
    // Nothing more to wait for.
    deadline_.stop();
    service_.stop();
    if (readable_)
        readable_->setEnabled(false);
    if (connecting_) {
        enet_peer_reset(connecting_);
        connecting_ = nullptr;
    }
    if (onFailed && !closing_)
        onFailed(why);
}

void EnetTransport::send(std::span<const std::uint8_t> datagram, bool reliable)
{
    if (!peer_ || closing_)
        return;
    ENetPacket* packet =
        enet_packet_create(datagram.data(), datagram.size(),
                           reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED);
    if (!packet)
        return;
    if (enet_peer_send(peer_, reliable ? reliableChannel : unreliableChannel, packet) < 0) {
        enet_packet_destroy(packet);
        return;
    }
    enet_host_flush(host_);
}

void EnetTransport::close()
{
    if (closing_)
        return;
    closing_ = true;
    deadline_.stop();
    if (connecting_) {
        enet_peer_reset(connecting_);
        connecting_ = nullptr;
    }
    if (peer_) {
        // Sent first, then the disconnect once it is acknowledged; the
        // transport keeps polling until then (or until it is destroyed).
        enet_host_flush(host_);
        enet_peer_disconnect_later(peer_, 0);
        enet_host_flush(host_);
    }
}

void EnetTransport::setPolledByOwner(bool byOwner)
{
    // Only a connection that is up changes hands: a failed or closing one stays as it is.
    if (!peer_ || closing_ || !readable_)
        return;
    readable_->setEnabled(!byOwner);
    if (byOwner)
        service_.stop();
    else if (!service_.isActive())
        service_.start();
}

QString EnetTransport::peerName() const
{
    return peer_ ? addressText(peer_->address) : QString();
}

void EnetTransport::poll()
{
    const std::shared_ptr<bool> alive = alive_;
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0)
        if (!handle(event) || !*alive)
            return;
    if (peer_ && !closing_ && !peerHeardOf()) {
        std::fprintf(stderr, "vurod-bopple: nothing from %s for %u ms: gone\n",
                     qPrintable(peerName()), ENET_TIME_DIFFERENCE(enet_time_get(), heardAt_));
        // Told, in case it is only slow; it counts as gone all the same.
        peer_->data = nullptr;
        enet_peer_disconnect_now(peer_, 0);
        peer_ = nullptr;
        if (onDisconnected)
            onDisconnected();
    }
}

int EnetTransport::intercept(ENetHost* host, ENetEvent* /*event*/)
{
    noteArrival(host);
    const auto owner = owners().find(host);
    if (owner == owners().end())
        return 0;
    const EnetTransport& t = *owner->second;
    if (!t.listening_ || t.peer_ || t.closing_ || !t.answerStray)
        return 0;
    const ENetAddress& from = host->receivedAddress;
    std::vector<std::uint8_t> answer =
        t.answerStray(std::span<const std::uint8_t>(host->receivedData, host->receivedDataLength),
                      QHostAddress(qFromBigEndian(from.host)));
    if (answer.empty())
        return 0; // ENet goes on with it as usual
    ENetBuffer buffer;
    buffer.data = answer.data();
    buffer.dataLength = answer.size();
    enet_socket_send(host->socket, &from, &buffer, 1);
    return 1; // answered: not ENet's
}

bool EnetTransport::peerHeardOf()
{
    return ENET_TIME_DIFFERENCE(enet_time_get(), heardAt_) < silenceLimitMs;
}

bool EnetTransport::handle(ENetEvent& event)
{
    const std::shared_ptr<bool> alive = alive_;
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if (event.peer == connecting_) {
            // The host answered.
            connecting_ = nullptr;
            deadline_.stop();
        } else if (peer_ || closing_) {
            // One guest per host: a further one is told so and let go.
            if (!refusal.empty()) {
                if (ENetPacket* no = enet_packet_create(refusal.data(), refusal.size(),
                                                        ENET_PACKET_FLAG_RELIABLE))
                    if (enet_peer_send(event.peer, reliableChannel, no) < 0)
                        enet_packet_destroy(no);
            }
            enet_peer_disconnect_later(event.peer, 0);
            enet_host_flush(host_);
            return true;
        }
        peer_ = event.peer;
        heardAt_ = enet_time_get();
        peer_->data = &heardAt_;
        enet_peer_ping_interval(peer_, pingIntervalMs);
        enet_peer_timeout(peer_, enetTimeoutLimit, enetTimeoutMs, enetTimeoutMs);
        if (onConnected)
            onConnected();
        return *alive;
    case ENET_EVENT_TYPE_RECEIVE: {
        const Packet packet(event.packet);
        if (event.peer != peer_ || closing_)
            return true;
        if (onReceived)
            onReceived(std::span<const std::uint8_t>(packet->data, packet->dataLength));
        return *alive;
    }
    case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer == connecting_) {
            fail(tr("No game answered at %1.").arg(remote_));
            return *alive;
        }
        if (event.peer != peer_)
            return true; // a refused guest, gone
        // ENet tells of the peer's goodbye and of its own limit alike: the time
        // since the peer was last heard of tells them apart.
        if (!closing_)
            std::fprintf(stderr,
                         "vurod-bopple: the other player left, or ENet gave up on it; "
                         "last heard of %u ms ago\n",
                         ENET_TIME_DIFFERENCE(enet_time_get(), heardAt_));
        peer_->data = nullptr;
        peer_ = nullptr;
        if (onDisconnected && !closing_)
            onDisconnected();
        return *alive;
    case ENET_EVENT_TYPE_NONE:
        break;
    }
    return true;
}

} // namespace net

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanSearch.h"

#include "Protocol.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>
#include <algorithm>

namespace net {

namespace {

bool sameGame(const LanSearch::Game& a, const LanSearch::Game& b)
{
    // A host is identified by address and port only. A host whose name or mode changes replaces
    // its entry rather than adding a second one.
    return a.address == b.address && a.port == b.port;
}

bool sameShown(const LanSearch::Game& a, const LanSearch::Game& b)
{
    // publish uses this to tell whether the shown list changed: a new mode or name counts as a
    // change, not only a game coming or going.
    return sameGame(a, b) && a.answer == b.answer;
}

} // namespace

bool LanSearch::Game::joinable() const
{
    // Only the network protocol has to match; the program versions may differ.
    return answer.protocolVersion == protocolVersion;
}

LanSearch::LanSearch()
{
    timer_.setInterval(probeIntervalMs);
    // Each tick first drops the hosts that have gone silent, then probes; answers to the new probe
    // arrive later through read().
    connect(&timer_, &QTimer::timeout, this, [this] {
        forgetSilent();
        probe();
    });
}

LanSearch::~LanSearch() = default;

void LanSearch::start(std::uint16_t port)
{
    // The same port while already searching restarts nothing, and the games heard so far are kept.
    if (searching() && port == port_)
        return;
    // stop() clears the old port's games and tells onChanged before the new search begins.
    stop();
    port_ = port;
    socket_ = std::make_unique<QUdpSocket>();
    // IPv4 only, as network play; the system picks the port.
    if (!socket_->bind(QHostAddress::AnyIPv4, 0)) {
        // Without a bound socket searching() is false, so nothing probes and the timer stays
        // stopped.
        socket_.reset();
        return;
    }
    connect(socket_.get(), &QUdpSocket::readyRead, this, [this] { read(); });
    // The clock is the time base for each Heard::at and for forgetSilent.
    clock_.start();
    timer_.start();
    // The first probe goes out at once rather than a second later.
    probe();
    if (onChanged)
        onChanged(); // searching now
}

void LanSearch::stop()
{
    timer_.stop();
    socket_.reset();
    heard_.clear();
    games_.clear();
    if (onChanged)
        onChanged();
}

// Each network's broadcast address, and the one of every network, which the
// system sends on its default route.
std::vector<QHostAddress> LanSearch::targets() const
{
    std::vector<QHostAddress> targets;
    if (qEnvironmentVariableIsSet(targetsVariable)) {
        for (const QString& text : qEnvironmentVariable(targetsVariable).split(u','))
            if (QHostAddress address(text.trimmed());
                address.protocol() == QAbstractSocket::IPv4Protocol)
                targets.push_back(address);
        return targets;
    }
    // The limited broadcast comes first. The per-network addresses follow, and duplicates are
    // skipped, such as two addresses on the same network.
    targets.push_back(QHostAddress(QHostAddress::Broadcast));
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol &&
                !entry.broadcast().isNull() &&
                std::ranges::find(targets, entry.broadcast()) == targets.end())
                targets.push_back(entry.broadcast());
    }
    return targets;
}

void LanSearch::probe()
{
    if (!socket_)
        return;
    const std::vector<std::uint8_t> probe = lan::encodeProbe();
    const QByteArray bytes(reinterpret_cast<const char*>(probe.data()), qsizetype(probe.size()));
    // A network that cannot be reached now is no fault: the others are still probed.
    for (const QHostAddress& target : targets())
        socket_->writeDatagram(bytes, target, port_);
}

void LanSearch::read()
{
    // socket_ is tested on each pass, and every pending datagram is read before the single
    // publish.
    while (socket_ && socket_->hasPendingDatagrams()) {
        // One byte more than an answer may have: a longer datagram stays too long.
        const QNetworkDatagram datagram = socket_->receiveDatagram(lan::probeSize + 1);
        const QByteArray bytes = datagram.data();
        const auto answer = lan::decodeAnswer(std::span<const std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(bytes.data()), std::size_t(bytes.size())));
        bool ipv4 = false;
        const quint32 address = datagram.senderAddress().toIPv4Address(&ipv4);
        if (!answer || !ipv4 || datagram.senderPort() <= 0)
            continue;
        // The address is rebuilt from its IPv4 number, so sameGame compares plain IPv4 addresses.
        const Game game{QHostAddress(address), std::uint16_t(datagram.senderPort()), *answer};
        const auto known = std::ranges::find_if(
            heard_, [&](const Heard& heard) { return sameGame(heard.game, game); });
        // A known host's entry is replaced whole, with the newest answer and time.
        if (known != heard_.end())
            *known = {game, clock_.elapsed()};
        else
            heard_.push_back({game, clock_.elapsed()});
    }
    publish();
}

void LanSearch::forgetSilent()
{
    const qint64 now = clock_.elapsed();
    // With probes every 1000 ms, an answer 2500 ms old still counts; only an older one is
    // forgotten, which is about two probes left unanswered.
    std::erase_if(heard_, [now](const Heard& heard) { return now - heard.at > forgetAfterMs; });
    publish();
}

void LanSearch::publish()
{
    std::vector<Game> games;
    for (const Heard& heard : heard_)
        games.push_back(heard.game);
    // The order is host name ignoring case, then the IPv4 number, then the port. Distinct games
    // always compare unequal, so the list keeps its order between publishes.
    std::ranges::sort(games, [](const Game& a, const Game& b) {
        const int byName =
            QString::compare(a.answer.hostName, b.answer.hostName, Qt::CaseInsensitive);
        if (byName != 0)
            return byName < 0;
        return a.address.toIPv4Address() != b.address.toIPv4Address()
                   ? a.address.toIPv4Address() < b.address.toIPv4Address()
                   : a.port < b.port;
    });
    // onChanged is told only when games or their answers differ from what is shown.
    if (std::ranges::equal(games, games_, sameShown))
        return;
    games_ = std::move(games);
    if (onChanged)
        onChanged();
}

} // namespace net

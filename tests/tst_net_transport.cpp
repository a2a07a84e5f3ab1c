// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/FreePort.h"

#include "net/EnetTransport.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>
#include <memory>
#include <random>
#include <vector>

using net::EnetTransport;
using Bytes = std::vector<std::uint8_t>;

namespace {

// One end and everything it was told, with the moment of each callback.
struct End {
    std::unique_ptr<EnetTransport> transport;
    int connected = 0, disconnected = 0;
    std::vector<Bytes> received;
    QString failed;
    QElapsedTimer clock;
    qint64 disconnectedAt = -1, failedAt = -1;

    explicit End(std::unique_ptr<EnetTransport> t)
        : transport(std::move(t))
    {
        clock.start();
        if (!transport)
            return;
        transport->onConnected = [this] { ++connected; };
        transport->onReceived = [this](std::span<const std::uint8_t> datagram) {
            received.emplace_back(datagram.begin(), datagram.end());
        };
        transport->onDisconnected = [this] {
            ++disconnected;
            disconnectedAt = clock.elapsed();
        };
        transport->onFailed = [this](const QString& why) {
            failed = why;
            failedAt = clock.elapsed();
        };
    }
    void send(const Bytes& bytes, bool reliable) { transport->send(bytes, reliable); }
};

// A slow link on loopback: the guest talks to the link's port, and every
// datagram, either way, arrives a while later (give or take jitterMs) or, now
// and then, never.
class SlowLink {
public:
    SlowLink(std::uint16_t hostPort, int delayMs, int lostPercent, int jitterMs = 0)
        : jitterMs_(jitterMs)
    {
        guestSide_.bind(QHostAddress::LocalHost, 0);
        hostSide_.bind(QHostAddress::LocalHost, 0);
        port = guestSide_.localPort();
        QObject::connect(&guestSide_, &QUdpSocket::readyRead, &guestSide_, [=, this] {
            while (guestSide_.hasPendingDatagrams()) {
                const QNetworkDatagram d = guestSide_.receiveDatagram(4096);
                guestPort_ = std::uint16_t(d.senderPort());
                pass(d.data(), delayMs, lostPercent, hostSide_, hostPort);
            }
        });
        QObject::connect(&hostSide_, &QUdpSocket::readyRead, &hostSide_, [=, this] {
            while (hostSide_.hasPendingDatagrams())
                pass(hostSide_.receiveDatagram(4096).data(), delayMs, lostPercent, guestSide_,
                     guestPort_);
        });
    }
    std::uint16_t port = 0;
    // Datagrams from the host longer than this are lost (none when negative).
    qsizetype dropToGuestOver = -1;

private:
    void pass(const QByteArray& data, int delayMs, int lostPercent, QUdpSocket& out,
              std::uint16_t to)
    {
        if (int(random_() % 100) < lostPercent)
            return;
        if (&out == &guestSide_ && dropToGuestOver >= 0 && data.size() > dropToGuestOver)
            return;
        if (jitterMs_ > 0)
            delayMs += int(random_() % unsigned(2 * jitterMs_ + 1)) - jitterMs_;
        QTimer::singleShot(delayMs, Qt::PreciseTimer, &out, [data, &out, to] {
            out.writeDatagram(data, QHostAddress::LocalHost, to);
        });
    }

    QUdpSocket guestSide_, hostSide_;
    std::uint16_t guestPort_ = 0;
    int jitterMs_;
    std::mt19937 random_{1};
};

// A host on a free port and a guest connected to it, directly or across a slow link.
struct Pair {
    std::uint16_t port = freePort();
    QString error;
    End host{EnetTransport::listen(port, &error)};
    std::unique_ptr<SlowLink> link;
    End guest;

    explicit Pair(const QString& address = QStringLiteral("127.0.0.1"))
        : guest(EnetTransport::connect(address, port))
    {
    }
    Pair(int delayMs, int lostPercent, int jitterMs = 0)
        : link(std::make_unique<SlowLink>(port, delayMs, lostPercent, jitterMs))
        , guest(EnetTransport::connect(QStringLiteral("127.0.0.1"), link->port))
    {
    }
};

Bytes counting(std::size_t size, std::uint8_t first)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(first + i);
    return bytes;
}

} // namespace

class TestNetTransport : public QObject {
    Q_OBJECT

private slots:
    // Both ways, reliable in order and unreliable, a datagram too long for
    // any message passed on all the same (the decoder refuses it); the peer
    // named by address and port. The guest finds the host by name.
    void exchange()
    {
        Pair pair(QStringLiteral("localhost"));
        QVERIFY2(pair.host.transport, qPrintable(pair.error));
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QVERIFY(pair.guest.failed.isEmpty());
        QCOMPARE(pair.guest.transport->peerName(), QStringLiteral("127.0.0.1:%1").arg(pair.port));
        QVERIFY2(pair.host.transport->peerName().startsWith("127.0.0.1:"),
                 qPrintable(pair.host.transport->peerName()));

        std::vector<Bytes> reliable;
        for (std::uint8_t i = 0; i < 20; ++i)
            reliable.push_back(counting(1 + i, i));
        const Bytes large = counting(100, 7);
        for (End* from : {&pair.guest, &pair.host}) {
            End& to = from == &pair.guest ? pair.host : pair.guest;
            for (const Bytes& b : reliable)
                from->send(b, true);
            from->send(large, false);
            QTRY_COMPARE_WITH_TIMEOUT(to.received.size(), reliable.size() + 1, 3000);
            const auto at = std::find(to.received.begin(), to.received.end(), large);
            QVERIFY2(at != to.received.end(), "the unreliable datagram was not passed on");
            to.received.erase(at);
            QVERIFY2(to.received == reliable, "reliable datagrams out of order or changed");
        }
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
    }

    // Exactly one guest: a second one hears the refusal and is let go; the
    // first carries on as before, and the host hears nothing of the second.
    void secondGuestRefused()
    {
        Pair pair;
        pair.host.transport->refusal = {0xee, 1, 2};
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        const QString first = pair.host.transport->peerName();

        End second(EnetTransport::connect(QStringLiteral("127.0.0.1"), pair.port));
        QTRY_COMPARE_WITH_TIMEOUT(second.disconnected, 1, 3000);
        QCOMPARE(second.received, std::vector<Bytes>{(Bytes{0xee, 1, 2})});
        QVERIFY(second.failed.isEmpty());

        QCOMPARE(pair.host.connected, 1);
        QCOMPARE(pair.host.transport->peerName(), first);
        pair.guest.send({42}, true);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.received.size(), std::size_t(1), 3000);
        QCOMPARE(pair.host.received.front(), Bytes{42});
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
    }

    // A guest gone without a word (crashed, cable out) is noticed by the host
    // within 3 s, also across a slow link where ENet's resends come seconds
    // apart; the host may end itself in the callback.
    void vanishedPeerNoticed_data()
    {
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<int>("lostPercent");
        QTest::newRow("loopback") << 0 << 0;
        QTest::newRow("250 ms each way, 10 % lost") << 250 << 10;
    }
    void vanishedPeerNoticed()
    {
        QFETCH(int, delayMs);
        QFETCH(int, lostPercent);
        Pair pair(delayMs, lostPercent);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        pair.host.transport->onDisconnected = [&pair] {
            pair.host.disconnectedAt = pair.host.clock.elapsed();
            pair.host.transport.reset();
        };
        pair.guest.transport.reset();
        const qint64 gone = pair.host.clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(pair.host.disconnectedAt >= 0, 3500);
        const qint64 noticed = pair.host.disconnectedAt - gone;
        qInfo("a vanished guest noticed after %lld ms", qlonglong(noticed));
        QVERIFY2(noticed <= 3000, qPrintable(QString::number(noticed)));
        QVERIFY(!pair.host.transport);
    }

    // A slow link that loses datagrams but lives is kept: play goes on, and
    // what is sent reliably arrives, in order.
    void slowLinkKept()
    {
        Pair pair(150, 10);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        std::vector<Bytes> reliable;
        QTimer traffic; // a game's inputs, each way, twenty times a second
        QObject::connect(&traffic, &QTimer::timeout, &traffic, [&] {
            pair.host.send({1}, false);
            pair.guest.send({2}, false);
            if (reliable.size() < 20) {
                reliable.push_back({3, std::uint8_t(reliable.size())});
                pair.guest.send(reliable.back(), true);
            }
        });
        traffic.start(50);
        QTest::qWait(5000);
        traffic.stop();
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
        const auto arrived = [&pair] {
            std::vector<Bytes> reliableOnes;
            for (const Bytes& b : pair.host.received)
                if (b[0] == 3)
                    reliableOnes.push_back(b);
            return reliableOnes;
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived() == reliable, 3000);
    }

    // ENet gives up on a peer by itself when one reliable message goes
    // unanswered through five resends for two seconds, though the peer is
    // heard all the time: on a link that loses 8 % each way a send or its
    // answer fails one time in seven, and a game sends a few reliable messages
    // a second, so a game now and then ended "Connection lost" with both sides
    // well. Here the link loses every one of the host's long datagrams (its
    // reliable message and each resend) while the short ones, both ways, pass:
    // nobody is taken for gone, and once the link lets it through the message
    // arrives.
    void reliableResentWhileThePeerIsHeard()
    {
        Pair pair(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        QTimer traffic; // short datagrams, each way, fifty times a second
        QObject::connect(&traffic, &QTimer::timeout, &traffic, [&pair] {
            pair.host.send({1}, false);
            pair.guest.send({1}, false);
        });
        traffic.start(20);
        pair.link->dropToGuestOver = 100;
        const Bytes message = counting(200, 5);
        pair.host.send(message, true);
        QTest::qWait(3 * int(EnetTransport::silenceLimitMs));
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
        QVERIFY(std::find(pair.guest.received.begin(), pair.guest.received.end(), message) ==
                pair.guest.received.end());
        pair.link->dropToGuestOver = -1;
        QTRY_VERIFY_WITH_TIMEOUT(std::find(pair.guest.received.begin(), pair.guest.received.end(),
                                           message) != pair.guest.received.end(),
                                 15000); // the next resend: its wait has doubled meanwhile
        traffic.stop();
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
    }

    // A game held for the other player has nothing of its own to send, though
    // it hears the other all the time, and ENet pings only a peer whose
    // answers have stopped (and not while a reliable message waits for its
    // answer): the quiet end is still heard, and nobody is taken for gone.
    void quietPeerKept()
    {
        Pair pair(80, 8);
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        int ticks = 0;
        QTimer traffic; // the host's inputs; the guest's hashes only, now and then
        QObject::connect(&traffic, &QTimer::timeout, &traffic, [&] {
            pair.host.send({1}, false);
            if (++ticks % 75 == 0)
                pair.guest.send({2}, true);
        });
        traffic.start(20);
        QTest::qWait(3 * int(EnetTransport::silenceLimitMs));
        traffic.stop();
        QCOMPARE(pair.host.disconnected + pair.guest.disconnected, 0);
        QVERIFY(pair.guest.received.size() > 100);
    }

    // A goodbye: what was sent just before arrives, then the peer hears of
    // the close at once, whichever end closes, also when the closing end is
    // destroyed right after. The closing end is told nothing more.
    void closeNoticedAtOnce_data()
    {
        QTest::addColumn<bool>("hostCloses");
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("guest closes") << false << false;
        QTest::newRow("host closes") << true << false;
        QTest::newRow("guest closes and goes") << false << true;
        QTest::newRow("host closes and goes") << true << true;
    }
    void closeNoticedAtOnce()
    {
        QFETCH(bool, hostCloses);
        QFETCH(bool, destroyed);
        Pair pair;
        QTRY_COMPARE_WITH_TIMEOUT(pair.host.connected, 1, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(pair.guest.connected, 1, 3000);
        End& closing = hostCloses ? pair.host : pair.guest;
        End& other = hostCloses ? pair.guest : pair.host;

        const qint64 closed = other.clock.elapsed();
        closing.send({0xb7, 0xe0}, true);
        closing.transport->close();
        if (destroyed)
            closing.transport.reset();
        QTRY_COMPARE_WITH_TIMEOUT(other.disconnected, 1, 1000);
        const qint64 noticed = other.disconnectedAt - closed;
        qInfo("a close noticed after %lld ms", qlonglong(noticed));
        QVERIFY2(noticed < 500, qPrintable(QString::number(noticed)));
        QCOMPARE(other.received, std::vector<Bytes>{(Bytes{0xb7, 0xe0})});
        QTest::qWait(50);
        QCOMPARE(closing.disconnected, 0);
        QVERIFY(closing.failed.isEmpty());
    }

    void listeningOnAUsedPortFails()
    {
        const std::uint16_t port = freePort();
        QString error;
        const auto first = EnetTransport::listen(port, &error);
        QVERIFY2(first, qPrintable(error));
        const auto second = EnetTransport::listen(port, &error);
        QVERIFY(!second);
        QVERIFY2(error.contains(QString::number(port)), qPrintable(error));
    }

    // No host there, or none to be found: words, within about 5 s, and never
    // before connect() has returned (the caller sets its callbacks after).
    void connectingFails_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("named"); // what the words name
        QTest::newRow("nobody listening") << "127.0.0.1"
                                          << "127.0.0.1:";
        QTest::newRow("unknown name") << "no-such-host.invalid"
                                      << "no-such-host.invalid";
        QTest::newRow("IPv6 address") << "::1"
                                      << "::1";
    }
    void connectingFails()
    {
        QFETCH(QString, address);
        QFETCH(QString, named);
        End guest(EnetTransport::connect(address, freePort()));
        QVERIFY(guest.failed.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!guest.failed.isEmpty(), EnetTransport::connectLimitMs + 1000);
        qInfo("failed after %lld ms: %s", qlonglong(guest.failedAt), qPrintable(guest.failed));
        QVERIFY2(guest.failed.contains(named), qPrintable(guest.failed));
        QCOMPARE(guest.connected, 0);
        QCOMPARE(guest.disconnected, 0);
    }
};

QTEST_GUILESS_MAIN(TestNetTransport)
#include "tst_net_transport.moc"

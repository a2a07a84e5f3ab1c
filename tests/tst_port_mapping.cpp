// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Hosting with the router asked to open the port: the session and the network window against
// a router made by hand, which answers as each case says and keeps a log of what it was asked.
// The guest is real, over UDP on this machine.

#include "support/FreePort.h"
#include "support/MessageBoxReader.h"

#include "net/EnetTransport.h"
#include "net/NetworkWindow.h"
#include "net/PortMapper.h"
#include "net/Protocol.h"
#include "net/Router.h"
#include "net/RouterChain.h"
#include "net/Session.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <limits>

using net::MapAnswer;

namespace {

// What the router was asked, and how it answers; shared with the test, since the session owns
// the router and calls it from the mapper's thread.
struct RouterScript {
    QMutex lock;
    QStringList calls; // "map 7000", "renew 7001", "unmap 7001"
    MapAnswer answer;
    bool holdMap = false, holdUnmap = false; // the call waits for a release
    QSemaphore release;

    void record(const QString& call)
    {
        const QMutexLocker locker(&lock);
        calls << call;
    }
    QStringList log()
    {
        const QMutexLocker locker(&lock);
        return calls;
    }
};

class FakeRouter : public net::Router {
public:
    explicit FakeRouter(std::shared_ptr<RouterScript> script)
        : script_(std::move(script))
    {
    }

    MapAnswer map(std::uint16_t port) override
    {
        script_->record(QStringLiteral("map %1").arg(port));
        if (script_->holdMap)
            script_->release.acquire();
        MapAnswer answer = script_->answer;
        answer.mapping.internalPort = port;
        if (answer.mapping.externalPort == 0)
            answer.mapping.externalPort = port;
        return answer;
    }
    bool renew(const net::PortMapping& mapping) override
    {
        script_->record(QStringLiteral("renew %1").arg(mapping.externalPort));
        return true;
    }
    void unmap(const net::PortMapping& mapping) override
    {
        script_->record(QStringLiteral("unmap %1").arg(mapping.externalPort));
        if (script_->holdUnmap)
            script_->release.acquire();
    }

private:
    std::shared_ptr<RouterScript> script_;
};

MapAnswer mapped(const QString& address, std::uint16_t externalPort,
                 std::uint32_t leaseSeconds = 3600)
{
    MapAnswer answer;
    answer.outcome = MapAnswer::Outcome::Mapped;
    answer.mapping.externalAddress = address;
    answer.mapping.externalPort = externalPort;
    answer.mapping.leaseSeconds = leaseSeconds;
    return answer;
}

MapAnswer unmapped(MapAnswer::Outcome outcome)
{
    MapAnswer answer;
    answer.outcome = outcome;
    return answer;
}

enum class Ending { Cancel, Leave, GuestLeaves, BadMessage, HostAgain };

} // namespace

Q_DECLARE_METATYPE(MapAnswer)
Q_DECLARE_METATYPE(MapAnswer::Outcome)
Q_DECLARE_METATYPE(Ending)

class PortMappingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void statusSaysWhereToJoin_data();
    void statusSaysWhereToJoin();
    void endingHostingRemovesTheMapping_data();
    void endingHostingRemovesTheMapping();
    void lateAnswerAfterCancelIsRemoved();
    void leaseIsRenewedWhileHosting();
    void renewalTakesAnyLease_data();
    void renewalTakesAnyLease();
    void chainAsksEachWayInTurn_data();
    void chainAsksEachWayInTurn();
    // Last: the program ends here.
    void programEndRemovesTheMappingWithinItsTime();

private:
    QTemporaryDir home_;
    MessageBoxReader reader_; // message boxes are real: each is read and closed as it opens
    std::shared_ptr<RouterScript> router_;
    std::uint16_t port_ = 0;
    std::unique_ptr<net::EnetTransport> guest_;
    bool welcomed_ = false;

    net::Session& session() { return net::Session::instance(); }
    net::NetworkWindow& window() { return net::networkWindow(); }
    void useRouter(const MapAnswer& answer);
    void host();
    // A player on this network joins: connects and is welcomed.
    void join();
};

void PortMappingTest::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    platform::registerFontSubstitutions();
    platform::useRealRuntime();
}

void PortMappingTest::init()
{
    reader_.texts.clear();
    reader_.start();
    welcomed_ = false;
    window().Show();
}

void PortMappingTest::cleanup()
{
    guest_.reset();
    if (router_)
        router_->release.release(2); // nothing stays held for the next case
    session().leave();
    QTest::qWait(50); // the closed connection is deleted from the event loop
    reader_.stop();
}

void PortMappingTest::useRouter(const MapAnswer& answer)
{
    router_ = std::make_shared<RouterScript>();
    router_->answer = answer;
    session().useRouter(std::make_unique<FakeRouter>(router_));
}

void PortMappingTest::host()
{
    port_ = freePort();
    window().HostPort->setText(QString::number(port_));
    QTest::mouseClick(window().HostButton, Qt::LeftButton);
    QVERIFY(session().isOpen());
}

void PortMappingTest::join()
{
    guest_ = net::EnetTransport::connect(QStringLiteral("127.0.0.1"), port_);
    guest_->onConnected = [this] { guest_->send(net::encode(net::Hello{}), true); };
    guest_->onReceived = [this](std::span<const std::uint8_t> datagram) {
        const net::Decoded decoded = net::decode(datagram);
        if (const auto* message = std::get_if<net::Message>(&decoded))
            welcomed_ = welcomed_ || std::holds_alternative<net::Welcome>(*message);
    };
    QTRY_VERIFY_WITH_TIMEOUT(welcomed_, 3000);
    QVERIFY(session().isConnected());
}

// Whatever the router says, hosting goes on and a player here joins; the status says where
// players outside join, or in words why they cannot.
void PortMappingTest::statusSaysWhereToJoin_data()
{
    QTest::addColumn<MapAnswer>("answer");
    QTest::addColumn<QString>("said"); // %1: the port hosted on

    QTest::newRow("mapped on the same port")
        << mapped("198.51.100.7", 0)
        << "Waiting for a player on port %1. Over the internet they join at 198.51.100.7 port %1.";
    QTest::newRow("mapped on another outside port")
        << mapped("198.51.100.7", 50123)
        << "Waiting for a player on port %1. Over the internet they join at 198.51.100.7 port "
           "50123.";
    QTest::newRow("no router")
        << unmapped(MapAnswer::Outcome::NoRouter)
        << "Waiting for a player on port %1. No router answered, so players outside this "
           "network cannot join; players on this network can.";
    QTest::newRow("the router refuses")
        << unmapped(MapAnswer::Outcome::Refused)
        << "Waiting for a player on port %1. The router would not open the port, so players "
           "outside this network cannot join; players on this network can.";
}

void PortMappingTest::statusSaysWhereToJoin()
{
    QFETCH(MapAnswer, answer);
    QFETCH(QString, said);

    useRouter(answer);
    router_->holdMap = true;
    host();
    // While the router thinks, the window already waits for a player and does not hang.
    QVERIFY2(window().status().startsWith(
                 QStringLiteral("Waiting for a player on port %1. Asking").arg(port_)),
             qPrintable(window().status()));
    QVERIFY(!window().HostButton->isEnabled());
    router_->release.release();
    QTRY_COMPARE(window().status(), said.arg(port_));
    QCOMPARE(router_->log(), QStringList{QStringLiteral("map %1").arg(port_)});

    join();
    QVERIFY2(window().status().startsWith("Connected to"), qPrintable(window().status()));
}

// However hosting ends, the mapping goes with it, and only then.
void PortMappingTest::endingHostingRemovesTheMapping_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("joined"); // a player joined before the end
    QTest::newRow("Cancel") << Ending::Cancel << false;
    QTest::newRow("the host leaves after a player joined") << Ending::Leave << true;
    QTest::newRow("the player leaves") << Ending::GuestLeaves << true;
    QTest::newRow("the player's game sends nonsense") << Ending::BadMessage << true;
    QTest::newRow("hosting again on another port") << Ending::HostAgain << false;
}

void PortMappingTest::endingHostingRemovesTheMapping()
{
    QFETCH(Ending, ending);
    QFETCH(bool, joined);

    useRouter(mapped("198.51.100.7", 0));
    host();
    const std::uint16_t first = port_;
    QTRY_VERIFY(window().status().contains("198.51.100.7"));
    if (joined)
        join();
    QTest::qWait(100);
    QCOMPARE(router_->log(), QStringList{QStringLiteral("map %1").arg(first)});

    switch (ending) {
    case Ending::Cancel:
        QTest::mouseClick(window().CancelButton, Qt::LeftButton);
        break;
    case Ending::Leave:
        session().leave();
        break;
    case Ending::GuestLeaves:
        guest_->send(net::encode(net::Bye{net::Bye::Reason::Closed}), true);
        break;
    case Ending::BadMessage:
        guest_->send(
            std::vector<std::uint8_t>{'V', 'B', std::uint8_t(net::protocolVersion), 0, 99, 1, 2, 3},
            true);
        break;
    case Ending::HostAgain:
        session().host(port_ = freePort());
        break;
    }
    QStringList expected{QStringLiteral("map %1").arg(first),
                         QStringLiteral("unmap %1").arg(first)};
    if (ending == Ending::HostAgain)
        expected << QStringLiteral("map %1").arg(port_);
    QTRY_COMPARE_WITH_TIMEOUT(router_->log(), expected, 4000);
    QCOMPARE(session().isOpen(), ending == Ending::HostAgain);
}

// The player cancels while the router is still thinking: the mapping it then makes is removed,
// and its answer shows nowhere, nor is its short lease renewed.
void PortMappingTest::lateAnswerAfterCancelIsRemoved()
{
    useRouter(mapped("198.51.100.7", 0, 1));
    router_->holdMap = true;
    host();
    QTRY_COMPARE(router_->log(), QStringList{QStringLiteral("map %1").arg(port_)});
    QTest::mouseClick(window().CancelButton, Qt::LeftButton);
    QVERIFY(!session().isOpen());
    router_->release.release();
    const QStringList expected{QStringLiteral("map %1").arg(port_),
                               QStringLiteral("unmap %1").arg(port_)};
    QTRY_COMPARE(router_->log(), expected);
    QTest::qWait(1200);
    QCOMPARE(router_->log(), expected);
    window().Show();
    QVERIFY2(!window().status().contains("198.51.100.7"), qPrintable(window().status()));

    // Hosting again asks again, and shows that answer.
    router_->holdMap = false;
    host();
    QTRY_VERIFY(window().status().contains("198.51.100.7"));
}

// A mapping with a lease is renewed at half time while hosting lasts, and no longer after.
void PortMappingTest::leaseIsRenewedWhileHosting()
{
    useRouter(mapped("198.51.100.7", 50123, 1)); // renewed each half second
    host();
    const QString renew = QStringLiteral("renew 50123");
    QTRY_COMPARE_WITH_TIMEOUT(router_->log().count(renew), 2, 3000);
    QTest::mouseClick(window().CancelButton, Qt::LeftButton);
    QTRY_VERIFY(router_->log().contains("unmap 50123"));
    const int renewed = router_->log().count(renew);
    QTest::qWait(1200);
    QCOMPARE(router_->log().count(renew), renewed);
    QCOMPARE(router_->log().constLast(), QStringLiteral("unmap 50123"));
}

// Whatever lease the router gives (NAT-PMP's is any 32-bit number of seconds), the mapping is
// renewed at half of it, as far ahead as a timer can wait; a lease of 0 lasts until removed.
void PortMappingTest::renewalTakesAnyLease_data()
{
    QTest::addColumn<quint32>("leaseSeconds");
    QTest::addColumn<int>("renewalMs"); // 0: not renewed
    constexpr int longestTimer = std::numeric_limits<int>::max();
    QTest::newRow("until removed") << 0u << 0;
    QTest::newRow("a second") << 1u << 500;
    QTest::newRow("two hours") << 7200u << 3600 * 1000;
    QTest::newRow("24 days and a second") << 24u * 86400 + 1 << 12 * 86400 * 1000 + 500;
    // The first whole second that no longer fits a 32-bit count of milliseconds.
    QTest::newRow("past 2^31 ms") << 2147484u << 1073742000;
    QTest::newRow("50 days: half of it past a timer's reach") << 50u * 86400 << longestTimer;
    QTest::newRow("2^31 s") << 2147483648u << longestTimer;
    QTest::newRow("2^32 - 1 s") << 4294967295u << longestTimer;
}

void PortMappingTest::renewalTakesAnyLease()
{
    QFETCH(quint32, leaseSeconds);
    QFETCH(int, renewalMs);
    const std::optional<int> every = net::PortMapper::renewalMs(leaseSeconds);
    QCOMPARE(every.value_or(0), renewalMs);
    if (!every)
        return;
    QTimer timer; // takes it as it is
    timer.start(*every);
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), renewalMs);
}

// UPnP, then NAT-PMP: the first way that maps is the one that renews and removes; a refusal
// says more than no answer.
void PortMappingTest::chainAsksEachWayInTurn_data()
{
    using Outcome = MapAnswer::Outcome;
    QTest::addColumn<MapAnswer>("first");
    QTest::addColumn<MapAnswer>("second");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QStringList>("firstAsked");
    QTest::addColumn<QStringList>("secondAsked");
    const QStringList map{"map 7000"}, used{"map 7000", "renew 7000", "unmap 7000"};
    QTest::newRow("the first maps") << mapped("198.51.100.7", 0) << mapped("198.51.100.8", 0)
                                    << Outcome::Mapped << used << QStringList{};
    QTest::newRow("the second maps") << unmapped(Outcome::NoRouter) << mapped("198.51.100.8", 0)
                                     << Outcome::Mapped << map << used;
    QTest::newRow("the first refuses, the second is silent")
        << unmapped(Outcome::Refused) << unmapped(Outcome::NoRouter) << Outcome::Refused << map
        << map;
    QTest::newRow("the first is silent, the second refuses")
        << unmapped(Outcome::NoRouter) << unmapped(Outcome::Refused) << Outcome::Refused << map
        << map;
    QTest::newRow("no router at all") << unmapped(Outcome::NoRouter) << unmapped(Outcome::NoRouter)
                                      << Outcome::NoRouter << map << map;
}

void PortMappingTest::chainAsksEachWayInTurn()
{
    QFETCH(MapAnswer, first);
    QFETCH(MapAnswer, second);
    QFETCH(MapAnswer::Outcome, outcome);
    QFETCH(QStringList, firstAsked);
    QFETCH(QStringList, secondAsked);

    const auto one = std::make_shared<RouterScript>(), two = std::make_shared<RouterScript>();
    one->answer = first;
    two->answer = second;
    std::vector<std::unique_ptr<net::Router>> ways;
    ways.push_back(std::make_unique<FakeRouter>(one));
    ways.push_back(std::make_unique<FakeRouter>(two));
    net::RouterChain chain(std::move(ways));
    const MapAnswer answer = chain.map(7000);
    QCOMPARE(answer.outcome, outcome);
    if (outcome == MapAnswer::Outcome::Mapped) {
        QVERIFY(chain.renew(answer.mapping));
        chain.unmap(answer.mapping);
    }
    QCOMPARE(one->log(), firstAsked);
    QCOMPARE(two->log(), secondAsked);
}

// The player quits while hosting: the program asks the router to remove the mapping, and
// waits for it at most 2 s, even when the router never answers.
void PortMappingTest::programEndRemovesTheMappingWithinItsTime()
{
    useRouter(mapped("198.51.100.7", 0));
    host();
    QTRY_VERIFY(window().status().contains("198.51.100.7"));
    router_->holdUnmap = true;
    platform::useTestRuntime(); // End is recorded instead of leaving the test
    QElapsedTimer took;
    took.start();
    platform::End();
    const qint64 ms = took.elapsed();
    qInfo("the program ended %lld ms after Quit, the router never answering", qlonglong(ms));
    QVERIFY(platform::hasEnded());
    QVERIFY(router_->log().contains(QStringLiteral("unmap %1").arg(port_)));
    QVERIFY(ms >= 1900 && ms < 2500);
    router_->release.release();
}

QTEST_MAIN(PortMappingTest)
#include "tst_port_mapping.moc"

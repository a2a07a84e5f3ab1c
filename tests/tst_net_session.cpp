// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session as host, against a guest made by hand: a bare transport that
// sends what each case says, over real UDP on this machine.

#include "support/FreePort.h"
#include "support/MessageBoxReader.h"

#include "game/Module1.h"
#include "net/EnetTransport.h"
#include "net/NetworkGame.h"
#include "net/NetworkWindow.h"
#include "net/Session.h"
#include "net/WaitingNote.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/GameStart.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

using Bytes = std::vector<std::uint8_t>;

namespace {

// The guest: what it is told, decoded as the game decodes it.
struct Guest {
    std::unique_ptr<net::EnetTransport> transport;
    bool connected = false;
    std::vector<net::Decoded> got;

    explicit Guest(std::uint16_t port)
        : transport(net::EnetTransport::connect(QStringLiteral("127.0.0.1"), port))
    {
        transport->onConnected = [this] { connected = true; };
        transport->onReceived = [this](std::span<const std::uint8_t> datagram) {
            got.push_back(net::decode(datagram));
        };
    }

    void send(const net::Message& message) { transport->send(net::encode(message), true); }
    void sendRaw(const Bytes& bytes) { transport->send(bytes, true); }

    template <class T> std::optional<T> first() const
    {
        for (const net::Decoded& decoded : got)
            if (const auto* message = std::get_if<net::Message>(&decoded))
                if (const auto* wanted = std::get_if<T>(message))
                    return *wanted;
        return std::nullopt;
    }
};

enum class Fault { OtherVersion, Garbage, Unexpected, GuestStarts, GuestLeaves, GuestVanishes };

} // namespace

Q_DECLARE_METATYPE(Fault)

class NetSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void faultsEndPlayWithAMessage_data();
    void faultsEndPlayWithAMessage();
    void hostChoosesTheGame();
    void hostRefusesRulesItCannotPlay();
    void hungPeerIsLeft_data();
    void hungPeerIsLeft();
    void hostSeesItsGuest();
    void resultNamesWhoEnded();
    void guestIsToldItsPaddle();
    void reopenedWindowSaysWhatIsTrue_data();
    void reopenedWindowSaysWhatIsTrue();

private:
    // Message boxes are real here: each is read and closed as it opens.
    MessageBoxReader reader_; // message boxes are real: each is read and closed as it opens
    QTemporaryDir home_;
    std::uint16_t port_ = 0;
    std::unique_ptr<Guest> guest_;

    net::Session& session() { return net::Session::instance(); }
    void greet();
    // The host starts a Classic game, which the guest ends with Esc at 0.1 s
    // (and nothing else before 0.2 s): returns with the result window up.
    void classicEndedByTheGuest();
};

void NetSessionTest::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
    qputenv("VB_PORT_MAPPING", "off"); // no router is looked for from here
    platform::registerFontSubstitutions();
    platform::useRealRuntime();
}

void NetSessionTest::init()
{
    reader_.texts.clear();
    reader_.start();
    net::networkWindow().Show();
    port_ = freePort();
    session().host(port_);
    QVERIFY(session().isOpen());
    guest_ = std::make_unique<Guest>(port_);
    QTRY_VERIFY_WITH_TIMEOUT(guest_->connected, 3000);
}

void NetSessionTest::cleanup()
{
    guest_.reset();
    session().leave();
    QTRY_VERIFY(!Forms::pingBopple().isVisible());
    // Nothing listens once network play is over: the port is free again.
    const auto portFree = [this] {
        QUdpSocket probe;
        return probe.bind(QHostAddress::Any, port_);
    };
    QTRY_VERIFY_WITH_TIMEOUT(portFree(), 2000);
    // Only now: the words of how the session ended open after it, and on a busy
    // machine as late as this.
    reader_.stop();
}

void NetSessionTest::greet()
{
    guest_->send(net::Hello{});
    QTRY_VERIFY_WITH_TIMEOUT(guest_->first<net::Welcome>(), 3000);
    QVERIFY(session().isConnected());
    QTRY_VERIFY(Forms::mainScreen().isVisible()); // the host chooses the game
}

void NetSessionTest::classicEndedByTheGuest()
{
    bool escaped = false;
    QTimer guestSide;
    guestSide.setInterval(20);
    connect(&guestSide, &QTimer::timeout, this, [&] {
        const auto start = guest_->first<net::Start>();
        if (escaped || !start)
            return;
        net::Inputs inputs;
        inputs.round = start->round;
        inputs.through = 200;
        inputs.count = 1;
        inputs.entries[0] = {100, std::uint8_t(Match::Input::End)};
        guest_->send(inputs);
        escaped = true;
    });
    guestSide.start();
    QTest::keyClick(&Forms::mainScreen(), Qt::Key_1); // Classic
    QTRY_VERIFY_WITH_TIMEOUT(Forms::winForm().isVisible(), 8000);
}

void NetSessionTest::faultsEndPlayWithAMessage_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("bye"); // the reason the guest is told, 0 for none
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("toStart"); // else the network window says it
    using Reason = net::Bye::Reason;
    QTest::newRow("a guest of another version")
        << Fault::OtherVersion << 0 << "speaks network version 4; this one speaks version 3"
        << false;
    QTest::newRow("a datagram that is no message")
        << Fault::Garbage << int(Reason::BadMessage) << "does not understand" << true;
    QTest::newRow("a message out of turn")
        << Fault::Unexpected << int(Reason::BadMessage) << "did not expect" << true;
    // Only the host starts games: a guest's choice is never played.
    QTest::newRow("a Start from the guest")
        << Fault::GuestStarts << int(Reason::BadMessage) << "did not expect" << true;
    QTest::newRow("the guest leaves") << Fault::GuestLeaves << 0 << "left the game" << true;
    QTest::newRow("the guest vanishes")
        << Fault::GuestVanishes << 0 << "Connection lost: the other player is gone." << true;
}

void NetSessionTest::faultsEndPlayWithAMessage()
{
    QFETCH(Fault, fault);
    QFETCH(int, bye);
    QFETCH(QString, said);
    QFETCH(bool, toStart);

    if (fault != Fault::OtherVersion)
        greet();
    // No fault starts a game. One that did would hold the test in its
    // countdown: leave it at once, and say so below.
    bool played = false;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!played && Forms::pingBopple().isVisible()) {
            played = true;
            session().leave();
        }
    });
    watch.start();
    QElapsedTimer since;
    since.start();
    switch (fault) {
    case Fault::OtherVersion:
        guest_->sendRaw({'V', 'B', 4, 0, 1}); // Hello, version 4
        break;
    case Fault::Garbage:
        guest_->sendRaw({'V', 'B', std::uint8_t(net::protocolVersion), 0, 99, 1, 2, 3});
        break;
    case Fault::Unexpected:
        guest_->send(net::Welcome{});
        break;
    case Fault::GuestStarts:
        guest_->send(net::Start{1, 42, GameSetup{}});
        break;
    case Fault::GuestLeaves:
        guest_->send(net::Bye{net::Bye::Reason::Closed});
        break;
    case Fault::GuestVanishes:
        guest_->transport.reset(); // gone without a word
        break;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 4000);
    watch.stop();
    QVERIFY2(!played, "a game started");
    if (fault == Fault::GuestVanishes)
        qInfo("the guest's silence noticed after %lld ms", static_cast<long long>(since.elapsed()));
    QVERIFY(since.elapsed() < 3000);

    if (fault == Fault::OtherVersion) {
        // The guest learns the host's version, in the host's words.
        QTRY_VERIFY_WITH_TIMEOUT(guest_->first<net::Refuse>(), 3000);
        QCOMPARE(guest_->first<net::Refuse>()->reason, net::Refuse::Reason::Version);
        QCOMPARE(guest_->first<net::Refuse>()->hostVersion, net::protocolVersion);
    }
    if (bye) {
        QTRY_VERIFY_WITH_TIMEOUT(guest_->first<net::Bye>(), 3000);
        QCOMPARE(int(guest_->first<net::Bye>()->reason), bye);
    }
    if (toStart) {
        QTRY_COMPARE(reader_.texts.size(), 1);
        QVERIFY2(reader_.texts[0].contains(said), qPrintable(reader_.texts[0]));
        QVERIFY(Forms::startingScreen().isVisible());
        QVERIFY(!net::networkWindow().isVisible());
    } else {
        QVERIFY2(net::networkWindow().status().contains(said),
                 qPrintable(net::networkWindow().status()));
        QVERIFY(reader_.texts.isEmpty());
    }
}

// The host's choice on its mode select goes to the guest, with the seed and
// an input delay, and starts the game there; the guest leaving during the
// countdown ends it cleanly.
void NetSessionTest::hostChoosesTheGame()
{
    greet();
    // The game's countdown waits in a loop of its own: the guest acts from a
    // timer inside it. It sends no inputs, so the host holds at the limit and
    // says so; then the guest leaves.
    const auto waiting = [] {
        for (const QLabel* label : Forms::pingBopple().findChildren<QLabel*>())
            if (label->isVisible() && label->text() == "Waiting for the other player...")
                return true;
        return false;
    };
    bool sawField = false, sawWaiting = false;
    QTimer guestSide;
    guestSide.setInterval(20);
    connect(&guestSide, &QTimer::timeout, this, [&] {
        sawField = sawField || Forms::pingBopple().isVisible();
        if (!sawWaiting && waiting()) {
            sawWaiting = true;
            guest_->send(net::Bye{net::Bye::Reason::Closed});
        }
    });
    guestSide.start();
    QTest::keyClick(&Forms::mainScreen(), Qt::Key_3); // Party
    QTRY_VERIFY_WITH_TIMEOUT(sawWaiting, 4000);
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 3000);
    guestSide.stop();

    QVERIFY(sawField);
    QVERIFY(guest_->first<net::Start>());
    const net::Start start = *guest_->first<net::Start>();
    QCOMPARE(start.round, std::uint16_t(1));
    QCOMPARE(start.settings, net::asPlayedBothSides(MainScreen::party, 0));
    QTRY_COMPARE(reader_.texts.size(), 1);
    QVERIFY(reader_.texts[0].contains("left the game"));
    QTRY_VERIFY(Forms::startingScreen().isVisible());
    QVERIFY(!Forms::pingBopple().isVisible());
}

// Rules the game cannot play (a tick of 0 would divide by zero) are refused on
// the host in words, and nothing goes to the guest: the first Start it gets
// is the next game the host chooses.
void NetSessionTest::hostRefusesRulesItCannotPlay()
{
    greet();
    GameSetup rules = MainScreen::party;
    rules.tickInterval = 0;
    QVERIFY(GameStart::diverted(rules));
    QTRY_COMPARE(reader_.texts.size(), 1);
    QCOMPARE(reader_.texts[0], "These rules cannot be played, so no game was started.");
    QVERIFY(!Forms::pingBopple().isVisible());

    QTimer guestSide;
    guestSide.setInterval(20);
    connect(&guestSide, &QTimer::timeout, this, [this, &guestSide] {
        if (guest_->first<net::Start>()) {
            guestSide.stop();
            guest_->send(net::Bye{net::Bye::Reason::Closed});
        }
    });
    guestSide.start();
    QTest::keyClick(&Forms::mainScreen(), Qt::Key_3); // Party
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 4000);
    const auto starts = std::count_if(guest_->got.begin(), guest_->got.end(), [](const auto& got) {
        const auto* message = std::get_if<net::Message>(&got);
        return message && std::holds_alternative<net::Start>(*message);
    });
    QCOMPARE(starts, 1);
    QCOMPARE(guest_->first<net::Start>()->settings, net::asPlayedBothSides(MainScreen::party, 0));
}

// A guest whose game hangs while its network still answers: the host waits
// with the words on its field; Esc is the game's own key at first, and after
// three seconds of waiting Esc (or Leave) ends network play here, tells the
// guest, and the start screen says why.
void NetSessionTest::hungPeerIsLeft_data()
{
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Esc") << true;
    QTest::newRow("Leave") << false;
}

void NetSessionTest::hungPeerIsLeft()
{
    QFETCH(bool, byEsc);
    greet();
    const auto note = [] { return Forms::pingBopple().findChild<net::WaitingNote*>(); };
    const auto leaveButton = []() -> QPushButton* {
        auto* note = Forms::pingBopple().findChild<net::WaitingNote*>();
        auto* button = note ? note->findChild<QPushButton*>() : nullptr;
        return button && button->isVisible() ? button : nullptr;
    };
    QTest::keyClick(&Forms::mainScreen(), Qt::Key_3); // Party; the guest sends no inputs
    QTRY_VERIFY_WITH_TIMEOUT(note() && note()->isVisible(), 4000);
    QElapsedTimer waited;
    waited.start();
    QVERIFY(!leaveButton());
    QTest::keyClick(&Forms::pingBopple(), Qt::Key_Escape); // too soon: still the game's key
    QTest::qWait(200);
    QVERIFY(session().isOpen());
    QVERIFY(Forms::pingBopple().isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(leaveButton(), 5000);
    QVERIFY2(waited.elapsed() >= 2700, qPrintable(QString::number(waited.elapsed())));
    if (byEsc)
        QTest::keyClick(&Forms::pingBopple(), Qt::Key_Escape);
    else
        leaveButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 3000);
    QTRY_COMPARE(reader_.texts.size(), 1);
    QVERIFY2(reader_.texts[0].contains("stopped answering"), qPrintable(reader_.texts[0]));
    QVERIFY(Forms::startingScreen().isVisible());
    QVERIFY(!Forms::pingBopple().isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(guest_->first<net::Bye>(), 3000);
}

// The host's mode select says who it chooses for, and is the local game's again without one.
void NetSessionTest::hostSeesItsGuest()
{
    const QSize designed = Forms::mainScreen().size();
    QCOMPARE(Forms::mainScreen().note(), QString());
    greet();
    const QString note = Forms::mainScreen().note();
    QVERIFY2(note.startsWith("Player 2 joined from 127.0.0.1:") && note.contains("round trip"),
             qPrintable(note));
    QVERIFY(Forms::mainScreen().height() > designed.height());
    guest_->send(net::Bye{net::Bye::Reason::Closed});
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 3000);
    QCOMPARE(Forms::mainScreen().note(), QString());
    QCOMPARE(Forms::mainScreen().size(), designed);
}

// The guest's Esc ends the game on the host too, and the host's result window says whose it
// was; the next game over the network, or a local one, starts without it.
void NetSessionTest::resultNamesWhoEnded()
{
    greet();
    classicEndedByTheGuest();
    QCOMPARE(Forms::winForm().note(), QString("Player 2 ended the game with Esc."));
    session().leave();
    QCOMPARE(Forms::winForm().note(), QString());
}

// The guest, waiting for the host's choice, is told which paddle is its own.
void NetSessionTest::guestIsToldItsPaddle()
{
    session().leave();
    guest_.reset();
    QString error;
    port_ = freePort(); // the session's own port is let go from the event loop
    auto host = net::EnetTransport::listen(port_, &error);
    QVERIFY2(host, qPrintable(error));
    host->onReceived = [&](std::span<const std::uint8_t> datagram) {
        const net::Decoded decoded = net::decode(datagram);
        if (const auto* message = std::get_if<net::Message>(&decoded))
            if (std::holds_alternative<net::Hello>(*message))
                host->send(net::encode(net::Welcome{}), true);
    };
    QTRY_VERIFY(Forms::startingScreen().isVisible());
    Forms::startingScreen().Hide();
    net::networkWindow().Show();
    session().join(QStringLiteral("127.0.0.1"), port_);
    QTRY_VERIFY_WITH_TIMEOUT(session().isConnected(), 3000);
    QTRY_VERIFY(net::networkWindow().status().contains("You play the bottom paddle"));
    QVERIFY(net::networkWindow().isVisible());
    session().leave();
    // This player left: the window tells of no connection any more.
    QCOMPARE(net::networkWindow().status(), QString());
}

// The network window, opened again from the start screen once a network game and its session
// are over, says what is true then: no connection, and how the last one ended when the other
// player ended it.
void NetSessionTest::reopenedWindowSaysWhatIsTrue_data()
{
    QTest::addColumn<bool>("guestLeaves"); // else this player leaves with Exit on the result
    QTest::addColumn<QString>("status");
    QTest::newRow("Exit on the result") << false << QString();
    QTest::newRow("the other player leaves")
        << true << QStringLiteral("The other player left the game.");
}

void NetSessionTest::reopenedWindowSaysWhatIsTrue()
{
    QFETCH(bool, guestLeaves);
    QFETCH(QString, status);
    greet();
    QTRY_VERIFY(net::networkWindow().status().startsWith("Connected to 127.0.0.1:"));
    classicEndedByTheGuest();
    QTest::qWait(300); // a moment on the result
    if (guestLeaves)
        guest_->send(net::Bye{net::Bye::Reason::Closed});
    else
        QTest::mouseClick(Forms::winForm().Command2, Qt::LeftButton); // Exit
    QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 3000);
    QTRY_VERIFY(Forms::startingScreen().isVisible());
    QTRY_COMPARE(reader_.texts.size(), guestLeaves ? 1 : 0);

    QTest::mouseClick(Forms::startingScreen().Command6, Qt::LeftButton); // Network
    QTRY_VERIFY(net::networkWindow().isVisible());
    QCOMPARE(net::networkWindow().status(), status);
    QVERIFY(net::networkWindow().HostButton->isEnabled());
}

// The input delay covers half the round trip and some jitter, rounded up to
// whole ticks, and the tick the inputs are sent with: never less than 2,
// never more than 8.
QTEST_MAIN(NetSessionTest)
#include "tst_net_session.moc"

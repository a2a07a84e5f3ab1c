// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Games found on the local network, in one process over loopback: who answers a probe, and
// the network window's list of what answered.

#include "support/FreePort.h"
#include "support/Keyboard.h"
#include "support/MessageBoxReader.h"

#include "net/EnetTransport.h"
#include "net/LanAnswer.h"
#include "net/LanProbe.h"
#include "net/LanSearch.h"
#include "net/NetworkWindow.h"
#include "net/Protocol.h"
#include "net/Session.h"
#include "platform/CaptionFit.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Zoom.h"
#include "replay/RecentReplays.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(GameSetup)

namespace {

const QHostAddress loopback(QHostAddress::LocalHost);

// A searching window seen from the outside: probes to 127.0.0.1 at a port, and what comes back.
struct Prober {
    QUdpSocket socket;
    Prober() { socket.bind(QHostAddress::AnyIPv4, 0); }

    // The answers to one probe, as decoded, within `ms`.
    std::vector<net::lan::Answer> ask(std::uint16_t port, int ms = 300)
    {
        const Bytes probe = net::lan::encodeProbe();
        socket.writeDatagram(reinterpret_cast<const char*>(probe.data()), qint64(probe.size()),
                             loopback, port);
        std::vector<net::lan::Answer> answers;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) {
            QTest::qWait(20);
            while (socket.hasPendingDatagrams()) {
                const QByteArray got = socket.receiveDatagram().data();
                const auto answer = net::lan::decodeAnswer(
                    std::span(reinterpret_cast<const std::uint8_t*>(got.constData()),
                              std::size_t(got.size())));
                if (answer)
                    answers.push_back(*answer);
            }
        }
        return answers;
    }
};

// A host of the test's making on a port: listening, and answering probes as it is told.
struct FakeHost {
    std::unique_ptr<net::EnetTransport> transport;
    net::lan::Answer answer{QString::fromStdString(replay::programVersion()), net::protocolVersion,
                            "kitchen", net::lan::Mode::Party};
    bool answering = true;
    bool connected = false;

    explicit FakeHost(std::uint16_t port)
        : transport(net::EnetTransport::listen(port, nullptr))
    {
        transport->onConnected = [this] { connected = true; };
        transport->answerStray = [this](std::span<const std::uint8_t> datagram,
                                        const QHostAddress&) {
            return answering && net::lan::isProbe(datagram) ? net::lan::encode(answer) : Bytes();
        };
    }
};

// A plain socket on the game port that counts the probes reaching it.
struct ProbeCounter {
    QUdpSocket socket;
    int probes = 0;
    explicit ProbeCounter(std::uint16_t port)
    {
        socket.bind(QHostAddress::AnyIPv4, port);
        QObject::connect(&socket, &QUdpSocket::readyRead, &socket, [this] {
            while (socket.hasPendingDatagrams()) {
                const QByteArray got = socket.receiveDatagram().data();
                probes += net::lan::isProbe(
                    std::span(reinterpret_cast<const std::uint8_t*>(got.constData()),
                              std::size_t(got.size())));
            }
        });
    }
};

QStringList listed(const QListWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows << list.item(row)->text();
    return rows;
}

} // namespace

class TestLanDiscovery : public QObject {
    Q_OBJECT

    MessageBoxReader reader_; // message boxes are real: each is read and closed as it opens
    QTemporaryDir home_;

    static net::Session& session() { return net::Session::instance(); }
    static net::NetworkWindow& window() { return net::networkWindow(); }

    // The network window, as the start screen's Network button opens it, at a join port.
    static net::NetworkWindow& openWindow(std::uint16_t port)
    {
        StartingScreen& start = Forms::startingScreen();
        start.Show();
        start.activateWindow();
        if (!QTest::qWaitForWindowActive(&start))
            qWarning("the start screen did not become active");
        QTest::mouseClick(start.Command6, Qt::LeftButton);
        net::NetworkWindow& w = window();
        w.JoinPort->setText(QString::number(port));
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("the network window did not become active");
        return w;
    }

    // Every row of the list shown whole (and every caption), at 100 % and at 200 %.
    static void fitsAtEveryZoom(net::NetworkWindow& w)
    {
        for (int zoom : {200, 100}) {
            platform::setZoomPercent(zoom);
            QStringList faults;
            for (const platform::Overflow& o : platform::overflowingCaptions(w))
                faults << QString("%1 \"%2\" does not fit").arg(o.control, o.caption);
            QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 %: ").arg(zoom) + faults.join(", ")));
        }
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path()));
        platform::registerFontSubstitutions();
        platform::useRealRuntime();
        qputenv(net::LanSearch::targetsVariable, "127.0.0.1");
        Forms::pingBopple(); // loaded first, as at program start
        reader_.start();
    }

    void cleanup()
    {
        session().leave();
        QTRY_VERIFY(!session().isOpen());
        window().Hide();
        QTest::qWait(50); // what leaving queued
        reader_.texts.clear();
        QTRY_VERIFY(!Forms::pingBopple().isVisible());
    }

    // Only a host waiting for its guest answers, with its versions, its name and the mode of
    // the last game it started (none at first); once the guest is in, after hosting, and
    // before it, a probe goes unanswered.
    void hostAnswersWhileWaiting()
    {
        const std::uint16_t port = freePort();
        Prober prober;
        QVERIFY(prober.ask(port).empty()); // nobody hosts

        window().Show();
        session().host(port);
        QVERIFY(session().isOpen());
        std::vector<net::lan::Answer> answers = prober.ask(port);
        QCOMPARE(answers.size(), std::size_t(1));
        const QString name = QSysInfo::machineHostName().left(int(net::lan::longestHostName));
        QCOMPARE(answers[0],
                 (net::lan::Answer{QString::fromStdString(replay::programVersion()),
                                   net::protocolVersion, name, net::lan::Mode::HostChooses}));

        // The guest connects: no more answers.
        auto guest = net::EnetTransport::connect("127.0.0.1", port);
        bool welcomed = false;
        guest->onConnected = [&] { guest->send(net::encode(net::Hello{}), true); };
        guest->onReceived = [&](std::span<const std::uint8_t> datagram) {
            const net::Decoded decoded = net::decode(datagram);
            welcomed =
                welcomed || (std::holds_alternative<net::Message>(decoded) &&
                             std::holds_alternative<net::Welcome>(std::get<net::Message>(decoded)));
        };
        QTRY_VERIFY_WITH_TIMEOUT(welcomed, 3000);
        QVERIFY(prober.ask(port).empty());

        // The host starts Party; the guest leaves once the field shows.
        QTest::keyClick(&Forms::mainScreen(), Qt::Key_3);
        QTRY_VERIFY_WITH_TIMEOUT(Forms::pingBopple().isVisible(), 4000);
        guest->send(net::encode(net::Bye{net::Bye::Reason::Closed}), true);
        QTRY_VERIFY_WITH_TIMEOUT(!session().isOpen(), 3000);
        guest.reset();
        QTRY_COMPARE(reader_.texts.size(), 1);
        QVERIFY(prober.ask(port).empty()); // no longer hosting

        // Hosting again, the answer names the game it last started.
        window().Show();
        session().host(port);
        answers = prober.ask(port);
        QCOMPARE(answers.size(), std::size_t(1));
        QCOMPARE(answers[0].mode, net::lan::Mode::Party);
    }

    // What is not a probe is ENet's as before: a host answers nothing to it and a guest still
    // connects after it; and a host that was not told to answer says nothing to a probe.
    void otherDatagramsLeftToEnet()
    {
        const std::uint16_t port = freePort();
        FakeHost host(port);
        Prober prober;
        const QByteArray noise("\x0f\xff\xff"
                               "VBL\x01\x01",
                               8);
        prober.socket.writeDatagram(noise, loopback, port);
        prober.socket.writeDatagram("VB\x02\x00\x01", 5, loopback, port);
        QCOMPARE(prober.ask(port).size(), std::size_t(1));
        host.transport->answerStray = nullptr;
        QVERIFY(prober.ask(port).empty());

        auto guest = net::EnetTransport::connect("127.0.0.1", port);
        QTRY_VERIFY_WITH_TIMEOUT(host.connected, 3000);
        host.transport->answerStray = [](std::span<const std::uint8_t>, const QHostAddress&) {
            return net::lan::encode({"1.0", 1, "x", net::lan::Mode::Party});
        };
        QVERIFY(prober.ask(port).empty()); // a guest is in: no answer whatever it is told
    }

    // Answers go only to senders on this machine's own networks.
    void onlyThisNetworkIsAnswered()
    {
        QVERIFY(net::LanAnswer::onThisNetwork(loopback));
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
            for (const QNetworkAddressEntry& entry : interface.addressEntries())
                if (interface.flags().testFlag(QNetworkInterface::IsUp) &&
                    entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                    QVERIFY2(net::LanAnswer::onThisNetwork(entry.ip()),
                             qPrintable(entry.ip().toString()));
        // Documentation addresses, on no network of a test machine.
        QVERIFY(!net::LanAnswer::onThisNetwork(QHostAddress("203.0.113.9")));
        QVERIFY(!net::LanAnswer::onThisNetwork(QHostAddress("198.51.100.1")));
        const Bytes probe = net::lan::encodeProbe();
        QVERIFY(net::LanAnswer().to(probe, QHostAddress("203.0.113.9")).empty());
        QVERIFY(!net::LanAnswer().to(probe, loopback).empty());
    }

    void modeOfTheGameStarted_data()
    {
        QTest::addColumn<GameSetup>("setup");
        QTest::addColumn<int>("mode");
        QTest::newRow("classic") << MainScreen::classic << int(net::lan::Mode::Classic);
        QTest::newRow("vurod") << MainScreen::vurod << int(net::lan::Mode::Vurod);
        QTest::newRow("party") << MainScreen::party << int(net::lan::Mode::Party);
        QTest::newRow("bounce") << MainScreen::bounce << int(net::lan::Mode::Bounce);
        GameSetup custom = MainScreen::party;
        custom.lastBall = 2;
        QTest::newRow("custom") << custom << int(net::lan::Mode::Custom);
    }
    void modeOfTheGameStarted()
    {
        QFETCH(GameSetup, setup);
        QFETCH(int, mode);
        net::LanAnswer answer;
        QCOMPARE(answer.mode(), net::lan::Mode::HostChooses);
        answer.gameStarted(setup);
        const auto sent = net::lan::decodeAnswer(answer.to(net::lan::encodeProbe(), loopback));
        QVERIFY(sent);
        QCOMPARE(int(sent->mode), mode);
    }

    // The window probes only while it shows and no session is open, at its join port.
    void probesOnlyWhileShown()
    {
        const std::uint16_t port = freePort();
        ProbeCounter counter(port);
        window(); // made, not shown
        QTest::qWait(1300);
        QCOMPARE(counter.probes, 0);

        net::NetworkWindow& w = openWindow(port);
        QTRY_COMPARE_WITH_TIMEOUT(counter.probes, 1, 500);  // at once
        QTRY_COMPARE_WITH_TIMEOUT(counter.probes, 2, 1500); // a second later

        w.setOpen(true); // a session: silence
        int before = counter.probes;
        QTest::qWait(1300);
        QCOMPARE(counter.probes, before);
        w.setOpen(false);
        QTRY_COMPARE_WITH_TIMEOUT(counter.probes, before + 1, 500);

        // Another port in the box: the probes go there.
        const std::uint16_t other = freePort();
        ProbeCounter otherCounter(other);
        w.JoinPort->setText(QString::number(other));
        QTRY_COMPARE_WITH_TIMEOUT(otherCounter.probes, 1, 500);

        w.Hide();
        before = counter.probes + otherCounter.probes;
        QTest::qWait(1300);
        QCOMPARE(counter.probes + otherCounter.probes, before);
    }

    // A host answering shows in the list within a second; one of another version is marked
    // and refused with a word; one that stops answering goes after about three seconds.
    void listFillsAndEmpties()
    {
        const std::uint16_t port = freePort();
        FakeHost host(port);
        net::NetworkWindow& w = openWindow(port);
        QListWidget& list = *w.GameList;
        QCOMPARE(listed(list), QStringList{"No games found on this network"});
        QVERIFY(!(list.item(0)->flags() & Qt::ItemIsEnabled)); // greyed
        const QString version = QString::fromStdString(replay::programVersion());
        const QString entry = QString("kitchen (127.0.0.1): Party Bopple, version %1").arg(version);
        QTRY_COMPARE_WITH_TIMEOUT(listed(list), QStringList{entry}, 1000);

        fitsAtEveryZoom(w);
        host.answer.hostName = "kitchen-laptop";
        host.answer.mode = net::lan::Mode::HostChooses;
        host.answer.protocolVersion = net::protocolVersion + 1;
        host.answer.programVersion = "9.9";
        QTRY_COMPARE_WITH_TIMEOUT(
            listed(list),
            QStringList{
                "kitchen-laptop (127.0.0.1): host chooses, version 9.9 (cannot join: another "
                "version)"},
            1500);
        fitsAtEveryZoom(w);

        host.answering = false;
        QElapsedTimer silent;
        silent.start();
        QTRY_COMPARE_WITH_TIMEOUT(listed(list), QStringList{"No games found on this network"},
                                  5000);
        qInfo("a silent host went from the list after %lld ms",
              static_cast<long long>(silent.elapsed()));
        QVERIFY(silent.elapsed() >= 1500);
        QVERIFY(silent.elapsed() <= 4500);
    }

    // Return or a double click on a game joins it as Join would; one of another version is
    // not joined, and the status line says why.
    void chosenGameIsJoined_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<bool>("sameVersion");
        QTest::newRow("Return") << true << true;
        QTest::newRow("double click") << false << true;
        QTest::newRow("Return, another version") << true << false;
        QTest::newRow("double click, another version") << false << false;
    }
    void chosenGameIsJoined()
    {
        QFETCH(bool, byReturn);
        QFETCH(bool, sameVersion);
        const std::uint16_t port = freePort();
        FakeHost host(port);
        if (!sameVersion) {
            host.answer.protocolVersion = net::protocolVersion + 1;
            host.answer.programVersion = "9.9";
        }
        net::NetworkWindow& w = openWindow(port);
        w.JoinAddress->setText("elsewhere.example");
        QListWidget& list = *w.GameList;
        QTRY_VERIFY_WITH_TIMEOUT(list.item(0)->flags() & Qt::ItemIsEnabled, 1000);

        if (byReturn) {
            // Keyboard only: Tab from the Host button to the list, the first game chosen.
            w.HostButton->setFocus();
            keys::type(Qt::Key_Tab);
            QCOMPARE(keys::focusName(), QString("Games on this network"));
            QCOMPARE(list.currentRow(), 0);
            keys::type(Qt::Key_Return);
        } else {
            const QPoint middle = list.visualItemRect(list.item(0)).center();
            // As the window system sends it: a click, then the second press as a double click.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, middle);
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, middle);
        }

        if (sameVersion) {
            QTRY_VERIFY_WITH_TIMEOUT(host.connected, 3000);
            QVERIFY(session().isOpen());
            QCOMPARE(w.JoinAddress->text(), QString("127.0.0.1"));
            QCOMPARE(w.status(), QString("Connecting to 127.0.0.1..."));
            QVERIFY(!w.GameList->isEnabled());
            QCOMPARE(list.count(), 0); // no search while the session is open
        } else {
            QTest::qWait(300);
            QVERIFY(!host.connected);
            QVERIFY(!session().isOpen());
            QCOMPARE(w.JoinAddress->text(), QString("elsewhere.example"));
            QCOMPARE(w.status(), QString("kitchen runs another version of the game (9.9), so "
                                         "you cannot join it: both players need the same "
                                         "version."));
        }
    }
};

QTEST_MAIN(TestLanDiscovery)
#include "tst_lan_discovery.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"
#include "support/SettingsHome.h"

#include "net/NetworkWindow.h"
#include "net/Session.h"
#include "options/Apply.h"
#include "platform/CaptionFit.h"
#include "platform/Zoom.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using keys::focusName;
using keys::type;

namespace {

// A language half as long again as English, in wide letters: what a long
// translation does to the window's captions.
class LongLanguage : public QTranslator {
public:
    // Lengthens only NetworkWindow texts: after the first word (or at the end when there is no
    // space) it inserts 'm's, half the text's length rounded up. "Host" becomes "Hostmm" (4
    // letters, (4+1)/2 = 2 added), and "Port to join" becomes "Portmmmmmm to join" (12 letters, 6
    // added). For any other context, returning a null string means no translation, so those texts
    // stay in English.
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(context, "NetworkWindow") != 0)
            return {};
        QString text = QString::fromUtf8(source);
        const qsizetype words = text.indexOf(u' ') < 0 ? text.size() : text.indexOf(u' ');
        return text.insert(words, QString((text.size() + 1) / 2, u'm'));
    }
    // Reports that it has content even though no file was loaded, so nothing treats it as an empty
    // translator.
    bool isEmpty() const override { return false; }
};

} // namespace

// The way into network play: reached from the start screen and left again,
// what it passes on and what it refuses, the settings it reads and writes.
class TestNetworkWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsHome> home;
    // A fresh fixture for each test. It is made after the settings home and torn down before it.
    std::unique_ptr<GameFixture> fx;

    // A window that does not become active only raises a warning, so the test goes on and its
    // focus checks are what report the trouble.
    static void activate(platform::Form& window)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("%s did not become active", qPrintable(window.objectName()));
    }

    // Calls Forms::pingBopple() first, then brings the start screen forward and returns it. Every
    // way into the network window starts here.
    static StartingScreen& startScreen()
    {
        Forms::pingBopple();
        activate(Forms::startingScreen());
        return Forms::startingScreen();
    }

    // Clicks Command6, the start screen's Network button, and returns the network window once it
    // is active. Called again, it returns the same window, so references a test already holds stay
    // valid.
    static net::NetworkWindow& openNetwork()
    {
        QTest::mouseClick(startScreen().Command6, Qt::LeftButton);
        activate(net::networkWindow());
        return net::networkWindow();
    }

    // The settings file's modification time. It shows whether a Host or Join rewrote the file.
    static QDateTime savedAt() { return QFileInfo(SettingsHome::path()).lastModified(); }

private slots:
    // Each test gets its own settings home, so saved values and the presence of the file never
    // carry over between tests.
    void init()
    {
        home = std::make_unique<SettingsHome>();
        // Stops the test at once if the home's directory could not be made, before anything reads
        // or writes settings.
        QVERIFY(home->dir.isValid());
        fx = std::make_unique<GameFixture>();
    }
    // Releases the fixture and then the home, the reverse of the order init made them in.
    void cleanup()
    {
        fx.reset();
        home.reset();
    }

    // The start screen's Network button (clicked, or the last Tab stop) leads
    // here, the focus on the first box; Cancel, Esc and the close box go back,
    // telling the session.
    void reachedAndLeft_data()
    {
        // How the Network button is reached: "click", "Alt+N", or anything else for six Tabs and
        // Space.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("back");
        QTest::newRow("clicked, Cancel") << "click"
                                         << "Cancel";
        QTest::newRow("Tab and Space, Esc") << "Tab"
                                            << "Esc";
        QTest::newRow("Alt+N, close box") << "Alt+N"
                                          << "close";
    }
    // Each row enters one way and leaves another, so every way in and every way back is covered
    // once.
    void reachedAndLeft()
    {
        QFETCH(QString, how);
        QFETCH(QString, back);
        StartingScreen& s = startScreen();
        if (how == "click") {
            QTest::mouseClick(s.Command6, Qt::LeftButton);
        } else if (how == "Alt+N") {
            type(Qt::Key_N, Qt::AltModifier);
        } else {
            // From the start screen's first focus, six Tab presses reach the Network button. The
            // check that follows makes sure Space presses that button and not another.
            for (int n = 0; n < 6; ++n)
                type(Qt::Key_Tab);
            QCOMPARE(focusName(), QString("Network"));
            type(Qt::Key_Space);
        }
        // A mnemonic clicks after a moment.
        QTRY_COMPARE(fx->visibleWindows(), QStringList{"NetworkWindow"});
        net::NetworkWindow& w = net::networkWindow();
        QCOMPARE(w.windowTitle(), QString("Network Play"));
        activate(w);
        // Focus lands on the first box, the host port.
        QCOMPARE(focusName(), QString("Port to host on"));

        // Counts calls to onCancel. Each way back must call it exactly once, the close box
        // included.
        int cancelled = 0;
        w.onCancel = [&] { ++cancelled; };
        // A status is set first so the last check can prove that leaving clears it.
        w.setStatus("Waiting for the other player on port 41414...");
        if (back == "Cancel")
            QTest::mouseClick(w.CancelButton, Qt::LeftButton);
        else if (back == "Esc")
            type(Qt::Key_Escape);
        else
            w.close();
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        QCOMPARE(cancelled, 1);
        QCOMPARE(w.status(), QString());
    }

    // Tab visits every control from top to bottom, the list of games on this network among
    // them, and Alt+G goes to the list; with no game found, it says so in a greyed line.
    void keyboardReachesTheList()
    {
        net::NetworkWindow& w = openNetwork();
        // The expected list ends where it began, so the Tab order wraps from Cancel back to the
        // host port, passing through the game list on the way.
        QCOMPARE(keys::tabStops(7), (QStringList{"Port to host on", "Host", "Games on this network",
                                                 "Host's name or address", "Port to join", "Join",
                                                 "Cancel", "Port to host on"}));
        type(Qt::Key_G, Qt::AltModifier);
        QCOMPARE(focusName(), QString("Games on this network"));
        // With nothing found, the list holds one placeholder line. It is not enabled and is not
        // current, so it cannot be chosen as a game.
        QCOMPARE(w.GameList->count(), 1);
        QCOMPARE(w.GameList->item(0)->text(), QString("No games found on this network"));
        QVERIFY(!(w.GameList->item(0)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(w.GameList->currentRow(), -1);
    }

    // What the player typed, passed on as it was meant, or refused in words
    // with the focus on the box to mend and nothing passed on or saved.
    void passesOnOrRefuses_data()
    {
        // An action ending in "Return" means Return is pressed in the matching port box instead of
        // clicking the button.
        QTest::addColumn<QString>("action"); // Host or Join, by click or by Return
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        // A passed value contains a colon; a refusal message never does, which is how the test
        // tells the two apart.
        QTest::addColumn<QString>("expected"); // "host:port" passed on, or the status
        // This one message covers empty, zero, negative, non-numeric and too-high ports alike.
        const QString needPort = "Enter a port from 1 to 65535.";
        const QString needHost = "Enter the host's name or address.";
        QTest::newRow("host") << "Host"
                              << ""
                              << "41415"
                              << ":41415";
        QTest::newRow("host by Return") << "Host Return"
                                        << ""
                                        << "8000"
                                        << ":8000";
        // Spaces around a port are trimmed before it is read.
        QTest::newRow("host, spaces round") << "Host"
                                            << ""
                                            << " 8000 "
                                            << ":8000";
        QTest::newRow("host by Return, too high") << "Host Return"
                                                  << ""
                                                  << "70000" << needPort;
        // 1 and 65535 are the inclusive bounds; 0 and 65536 below are just outside them and
        // refused.
        QTest::newRow("host, lowest") << "Host"
                                      << ""
                                      << "1"
                                      << ":1";
        QTest::newRow("host, highest") << "Host"
                                       << ""
                                       << "65535"
                                       << ":65535";
        QTest::newRow("host, empty") << "Host"
                                     << ""
                                     << "" << needPort;
        QTest::newRow("host, zero") << "Host"
                                    << ""
                                    << "0" << needPort;
        QTest::newRow("host, too high") << "Host"
                                        << ""
                                        << "65536" << needPort;
        QTest::newRow("host, not a number") << "Host"
                                            << ""
                                            << "41a" << needPort;
        QTest::newRow("host, negative") << "Host"
                                        << ""
                                        << "-5" << needPort;
        QTest::newRow("join") << "Join"
                              << "game.example.org"
                              << "41414"
                              << "game.example.org:41414";
        // Spaces around the address are trimmed before it is passed on.
        QTest::newRow("join by Return, spaces round") << "Join Return"
                                                      << "  192.0.2.7 "
                                                      << "7000"
                                                      << "192.0.2.7:7000";
        QTest::newRow("join by Return, no address") << "Join Return"
                                                    << ""
                                                    << "7000" << needHost;
        QTest::newRow("join, no address") << "Join"
                                          << ""
                                          << "41414" << needHost;
        QTest::newRow("join, only spaces") << "Join"
                                           << "   "
                                           << "41414" << needHost;
        // A tab inside the address makes it count as no address at all.
        QTest::newRow("join, control character") << "Join"
                                                 << "game\texample"
                                                 << "41414" << needHost;
        QTest::newRow("join, no port") << "Join"
                                       << "game.example.org"
                                       << "" << needPort;
        QTest::newRow("join, port too high") << "Join"
                                             << "game.example.org"
                                             << "99999" << needPort;
    }
    void passesOnOrRefuses()
    {
        QFETCH(QString, action);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, expected);
        net::NetworkWindow& w = openNetwork();
        QStringList passed;
        // Both callbacks record in the same shape as expected, ":port" or "host:port", so one
        // comparison checks either action.
        w.onHost = [&](std::uint16_t p) { passed << QString(":%1").arg(p); };
        w.onJoin = [&](const QString& h, std::uint16_t p) {
            passed << QString("%1:%2").arg(h).arg(p);
        };
        const bool host = action.startsWith("Host");
        // The port box of the chosen action; Return is typed there when the action asks for it.
        QLineEdit* portBox = host ? w.HostPort : w.JoinPort;
        portBox->setText(port);
        // Set for Host rows too, where it is empty; hosting ignores the address.
        w.JoinAddress->setText(address);
        if (action.endsWith("Return")) {
            portBox->setFocus();
            type(Qt::Key_Return);
        } else {
            QTest::mouseClick(host ? w.HostButton : w.JoinButton, Qt::LeftButton);
        }

        // A refused row must pass nothing on and show its message. A passed row must leave the
        // status empty.
        const bool refused = !expected.contains(u':');
        QCOMPARE(passed, refused ? QStringList() : QStringList{expected});
        QCOMPARE(w.status(), refused ? expected : QString());
        if (refused) {
            // A missing host sends focus to the address box. A bad port sends it to whichever port
            // box was used, named by its accessible name.
            QCOMPARE(focusName(), expected == "Enter the host's name or address."
                                      ? QString("Host's name or address")
                                      : portBox->accessibleName());
            // A refusal must not write the settings file, so it must not exist at all.
            QVERIFY2(!QFile::exists(SettingsHome::path()), "a refused value was saved");
        } else {
            // The last colon splits the expectation: ":8000" gives colon 0, port "8000" and an
            // empty host, which is what hosting saves.
            const qsizetype colon = expected.lastIndexOf(u':');
            QCOMPARE(SettingsHome::saved().networkPort, expected.mid(colon + 1).toInt());
            QCOMPARE(SettingsHome::saved().networkHost, host ? QString() : expected.left(colon));
        }
    }

    // The boxes start from the settings (both ports from the one port); what
    // Host and Join used is saved, and the file is written only for a change.
    void settingsReadAndWritten()
    {
        // One port setting feeds both port boxes.
        SettingsHome::write("[network]\nport=5000\nhost=game.example.org\n");
        options::settings().load();
        net::NetworkWindow& w = openNetwork();
        QCOMPARE(w.HostPort->text(), QString("5000"));
        QCOMPARE(w.JoinPort->text(), QString("5000"));
        QCOMPARE(w.JoinAddress->text(), QString("game.example.org"));

        // A no-op onHost lets the click go through. Hosting with the values just loaded changes
        // nothing, so the file must keep its earlier modification time.
        w.onHost = [](std::uint16_t) {};
        QTest::mouseClick(w.HostButton, Qt::LeftButton);
        QCOMPARE(savedAt().date(), QDate(2001, 2, 3)); // nothing changed, nothing written

        w.JoinAddress->setText("192.0.2.7");
        w.JoinPort->setText("6000");
        // Join with a new address and port saves both.
        QTest::mouseClick(w.JoinButton, Qt::LeftButton);
        QCOMPARE(SettingsHome::saved().networkPort, 6000);
        QCOMPARE(SettingsHome::saved().networkHost, QString("192.0.2.7"));

        // Back and in again: both ports from the one last used.
        type(Qt::Key_Escape);
        // Typed into the box after leaving, this must be discarded: entering again refills the
        // boxes from the saved settings.
        w.HostPort->setText("1234");
        openNetwork();
        QCOMPARE(w.HostPort->text(), QString("6000"));
        QCOMPARE(w.JoinPort->text(), QString("6000"));
        QCOMPARE(w.JoinAddress->text(), QString("192.0.2.7"));
    }

    // A bad value in the file: its default, and one line saying so.
    void badSettingFallsBack_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::newRow("port zero") << QByteArray("port=0") << "network/port";
        QTest::newRow("port too high") << QByteArray("port=65536") << "network/port";
        // A leading zero makes the port not valid, even though its value would be in range.
        QTest::newRow("port leading zero") << QByteArray("port=041414") << "network/port";
        QTest::newRow("port not a number") << QByteArray("port=4141a") << "network/port";
        QTest::newRow("port empty") << QByteArray("port=") << "network/port";
        // 254 characters is one too many; longestHostKept shows 253 is kept.
        QTest::newRow("host too long")
            << QByteArray("host=") + QByteArray(254, 'a') << "network/host";
        QTest::newRow("host with a control character")
            << QByteArray("host=game\x01.org") << "network/host";
        // The delay is accepted only from 0 to 3 ticks.
        QTest::newRow("delay past 3 ticks") << QByteArray("delay=4") << "network/delay";
        QTest::newRow("delay negative") << QByteArray("delay=-1") << "network/delay";
    }
    void badSettingFallsBack()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        SettingsHome::write("[network]\n" + line + "\n");
        // Registered before load, so exactly this warning is expected: if it never comes, or comes
        // with another text, the test fails.
        QTest::ignoreMessage(
            QtWarningMsg,
            qPrintable(QString("%1: %2 has a value that is not valid; its default holds")
                           .arg(SettingsHome::path(), key)));
        options::settings().load();
        const options::Values& values = options::settings().values();
        QCOMPARE(values.networkPort, 41414);
        QCOMPARE(values.networkHost, QString());
        // The whole Values equals a default-constructed one, so one bad line leaves every other
        // setting at its default too.
        QVERIFY(values == options::Values());
        net::NetworkWindow& w = openNetwork();
        // The boxes show the defaults as well.
        QCOMPARE(w.HostPort->text(), QString("41414"));
        QCOMPARE(w.JoinAddress->text(), QString());
    }

    void longestHostKept()
    {
        // The longest host name kept; the data row above shows one more character is refused.
        const QString longest(253, u'a');
        SettingsHome::write("[network]\nhost=" + longest.toUtf8() + "\n");
        options::settings().load();
        QCOMPARE(options::settings().values().networkHost, longest);
        QCOMPARE(openNetwork().JoinAddress->text(), longest);
    }

    // While a session is open: Host and Join wait, the focus is on Cancel,
    // a return to the window leaves the boxes as they were; Cancel opens them again.
    void openSession()
    {
        net::NetworkWindow& w = openNetwork();
        int hosted = 0;
        // Both actions count into one counter; neither may run while a session is open.
        w.onHost = [&](std::uint16_t) { ++hosted; };
        w.onJoin = [&](const QString&, std::uint16_t) { ++hosted; };
        // Opening a session moves focus to Cancel.
        w.setOpen(true);
        QCOMPARE(focusName(), QString("Cancel"));
        // Every input and its buddy caption is disabled while a session is open.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 w.HostPort, w.HostButton, w.JoinAddress, w.JoinPort, w.JoinButton})
            QVERIFY2(!control->isEnabled(), qPrintable(control->accessibleName()));
        for (const QLabel* caption : w.findChildren<QLabel*>())
            if (caption->buddy())
                QVERIFY2(!caption->isEnabled(), qPrintable(caption->text()));
        // Cancel is the only enabled stop, so Tab stays on it.
        type(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Cancel"));
        // Mnemonics of disabled buttons must not fire. The wait covers their delayed click.
        type(Qt::Key_H, Qt::AltModifier);
        type(Qt::Key_J, Qt::AltModifier);
        QTest::qWait(200); // a mnemonic clicks after a moment
        QCOMPARE(hosted, 0);

        // Hiding and showing during a session keeps what was typed, unlike leaving, which refills
        // the boxes from the settings.
        w.JoinAddress->setText("typed.example");
        w.hide();
        w.Show();
        QCOMPARE(w.JoinAddress->text(), QString("typed.example"));

        // Cancel returns to the start screen. Entering again finds Host and Join enabled and focus
        // back on the first box.
        QTest::mouseClick(w.CancelButton, Qt::LeftButton);
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        openNetwork();
        QVERIFY(w.HostButton->isEnabled() && w.JoinButton->isEnabled());
        QCOMPARE(focusName(), QString("Port to host on"));
    }

    // A session that ends without reaching the game (the host could not be reached, or has a
    // player already) leaves the focus where the player goes on from: the box they typed in.
    void failedSessionFocus_data()
    {
        QTest::addColumn<bool>("join");
        QTest::addColumn<QString>("focus");
        QTest::newRow("a join fails") << true << "Host's name or address";
        QTest::newRow("hosting fails") << false << "Port to host on";
    }

    void failedSessionFocus()
    {
        QFETCH(bool, join);
        QFETCH(QString, focus);
        net::NetworkWindow& w = openNetwork();
        // The callbacks open the session at once, as a started session would.
        w.onHost = [&](std::uint16_t) { w.setOpen(true); };
        w.onJoin = [&](const QString&, std::uint16_t) { w.setOpen(true); };
        w.JoinAddress->setText("nowhere.example");
        w.JoinPort->setText("41414");
        QTest::mouseClick(join ? w.JoinButton : w.HostButton, Qt::LeftButton);
        QCOMPARE(focusName(), QString("Cancel"));
        // The session ends without reaching the game: focus returns to the box of the action that
        // was used.
        w.setOpen(false);
        QCOMPARE(focusName(), focus);
    }

    // Every caption fits its control at 100 % and 200 %, in English and in a
    // language half as long again, also with a status of three lines.
    void fits_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("longLanguage");
        for (int zoom : {100, 200}) {
            QTest::addRow("%d %%", zoom) << zoom << false;
            QTest::addRow("%d %%, long language", zoom) << zoom << true;
        }
    }
    void fits()
    {
        QFETCH(int, zoom);
        QFETCH(bool, longLanguage);
        // Lives on the stack for the whole test. It is installed only for long-language rows, and
        // removing it when it was never installed just returns false.
        LongLanguage language;
        if (longLanguage)
            QVERIFY(QCoreApplication::installTranslator(&language));
        // The zoom and translator are reset below before the final QVERIFY, so a failing row
        // leaves neither behind for the rows after it.
        platform::setZoomPercent(zoom);
        QStringList faults;
        // Collects every caption that overflows its control. Failures are gathered rather than
        // stopping at the first one.
        const auto check = [&](platform::Form& window) {
            for (const platform::Overflow& o : platform::overflowingCaptions(window))
                faults << QString("%1 \"%2\" does not fit").arg(o.control, o.caption);
        };
        check(startScreen()); // in English: its texts are not made longer
        net::NetworkWindow& w = openNetwork();
        // LongLanguage lengthens only NetworkWindow texts, so the Session messages here stay in
        // English; they are the longest statuses the window shows.
        for (const QString& status :
             {QString(), net::NetworkWindow::tr("Enter the host's name or address."),
              net::NetworkWindow::tr("Enter a port from 1 to 65535."),
              QString("Connected to 192.0.2.7:41414, round trip 12 ms. Waiting for the host "
                      "to choose the game..."),
              // The longest the host's router makes it.
              net::Session::tr("Waiting for a player on port %1. The router would not open the "
                               "port, so players outside this network cannot join; players on "
                               "this network can.")
                  .arg(41414),
              net::Session::tr("Waiting for a player on port %1. Over the internet they join at "
                               "%2 port %3.")
                  .arg(41414)
                  .arg("203.0.113.254")
                  .arg(65535)}) {
            // Each status is checked on its own, since a long status can push other captions out
            // of their space.
            w.setStatus(status);
            check(w);
        }
        QCoreApplication::removeTranslator(&language);
        platform::setZoomPercent(100);
        // The same caption can overflow under several statuses, so repeated faults are reported
        // once.
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

// A full application object is used because these tests show and click widgets.
QTEST_MAIN(TestNetworkWindow)
#include "tst_network_window.moc"

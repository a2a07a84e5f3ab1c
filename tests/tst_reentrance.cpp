// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Handlers that run during a countdown, and clicks that arrive while another
// game start is still counting down.
class TestReentrance : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    static constexpr QPoint party{83, 110};

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        fx->goToModes();
    }
    void cleanup() { fx.reset(); }

    void escapeDuringCountdown()
    {
        int resultsShown = 0;
        fx->at(2000, [&] { fx->press(Qt::Key_Escape); });
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, party);
        fx->waitOutCountdown();
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QCOMPARE(fx->result().Label1.caption(), QString("   Tie Game!"));
        fx->result().Hide();
        for (int n = 0; n < 70; ++n) {
            fx->clock().advance(1000);
            resultsShown += fx->result().isVisible();
        }
        QCOMPARE(resultsShown, 0);
        QCOMPARE(fx->ballsInPlay(), 0);
        QVERIFY(!fx->fieldTimersRunning());
    }

    void closeBoxDuringCountdown()
    {
        fx->at(2000, [&] { fx->result().close(); }); // any close box ends the program
        fx->at(2500, [&] { QFAIL("a timer ran after the program ended"); });
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, party);
        fx->waitOutCountdown();
        QVERIFY(platform::hasEnded());
        QCOMPARE(fx->ballsInPlay(), 0);
    }

    // The second OK starts its game over the first one's countdown, which
    // goes on with its settings: the dialog stays up until the countdown is over.
    void okTwiceDuringTheCountdown()
    {
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        Form1& d = Forms::form1();
        d.Text1->setText("5");
        d.Text2->setText("30");
        QStringList during;
        fx->at(1500, [&] {
            during << fx->visibleWindows().join('+');
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            // Back from the second game start at once: counting down, nothing served.
            during << fx->visibleWindows().join('+');
            during << QString::number(fx->ballsInPlay());
        });
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        fx->waitOutCountdown();
        QCOMPARE(during, (QStringList{"Form1+PingBopple", "Form1+PingBopple", "0"}));
        // The second countdown shares the first one's WaitTimer period: it ends at 4 s.
        QCOMPARE(fx->clock().now(), 4000);
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        QCOMPARE(fx->ballsInPlay(), 5);
        // The second OK set the clock back to 30 s; it ran on through its countdown.
        QCOMPARE(fx->field().TimeLabel.caption(), QString("27"));
        fx->clock().advance(28000);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
    }

    void escapeDuringTheSecondCountdownEndsBoth()
    {
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        Form1& d = Forms::form1();
        d.Text1->setText("3");
        fx->at(1000, [&] { QTest::mouseClick(d.Command1, Qt::LeftButton); });
        fx->at(2000, [&] { fx->press(Qt::Key_Escape); });
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        fx->waitOutCountdown();
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QCOMPARE(fx->ballsInPlay(), 0);
        QVERIFY(!fx->fieldTimersRunning());
    }

    // A second OK that fails during the first one's countdown shows its
    // message and changes nothing else: the countdown runs out while the
    // message is open and the first game starts, and the mode select never
    // comes up over it (a preset clicked there would start another game).
    void failingSecondOkDuringTheCountdown()
    {
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        Form1& d = Forms::form1();
        d.Text1->setText("3");
        PingBopple& f = fx->field();
        QStringList digits, windows;
        QList<int> balls;
        platform::whileMessageShown([&] {
            for (int n = 0; n < 5; ++n) {
                fx->clock().advance(1000);
                digits << (f.LabelTime.isVisible() ? f.LabelTime.caption() : "-");
                windows << fx->visibleWindows().join('+');
                balls << fx->ballsInPlay();
            }
        });
        fx->at(1500, [&] {
            d.Text1->setText("abc");
            QTest::mouseClick(d.Command1, Qt::LeftButton);
            windows << fx->visibleWindows().join('+');
        });
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        fx->waitOutCountdown();

        QCOMPARE(platform::takeMessages().size(), 1);
        QCOMPARE(digits, (QStringList{"1", "-", "-", "-", "-"}));
        QCOMPARE(windows.filter("MainScreen"), QStringList());
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        QCOMPARE(balls.at(1), 3); // served at 3 s, while the message is open
        fx->clock().advance(61000);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QVERIFY(!fx->fieldTimersRunning());
    }

    // Cancel during the dialog's own countdown closes the dialog; the game
    // that OK started goes on, with no mode select over it.
    void cancelDuringTheCountdown()
    {
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        Form1& d = Forms::form1();
        d.Text1->setText("2");
        fx->at(1500, [&] { QTest::mouseClick(d.Command2, Qt::LeftButton); });
        QTest::mouseClick(d.Command1, Qt::LeftButton);
        fx->waitOutCountdown();
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        QCOMPARE(fx->ballsInPlay(), 2);
        // Outside a countdown Cancel leads back to the modes, as ever.
        fx->press(Qt::Key_Escape);
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton);
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        QCOMPARE(fx->visibleWindows(), QStringList{"MainScreen"});
    }

    void presetWhileTheResultIsOpen()
    {
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, party);
        fx->waitOutCountdown();
        fx->game().Score(2) = 2;
        fx->press(Qt::Key_Escape);
        QCOMPARE(fx->result().Label1.caption(), QString("Player 2 Wins!"));
        // A stray click on a preset while the result still shows.
        Forms::mainScreen().Show();
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(243, 38)); // Vurod
        fx->waitOutCountdown();
        QCOMPARE(fx->ballsInPlay(), 3);
        QCOMPARE(fx->field().PlayerLabel(2).caption(), QString("0"));
        QVERIFY(fx->field().isVisible());
        fx->clock().advance(61000);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QVERIFY(!fx->fieldTimersRunning());
    }
};

QTEST_MAIN(TestReentrance)
#include "tst_reentrance.moc"

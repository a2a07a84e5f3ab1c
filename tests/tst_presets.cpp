// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include <QPushButton>
#include <QTest>

// A click on a mode picture writes its settings, sets the timers and plays.
class TestPresets : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

private slots:
    // Each case gets a fresh fixture, and cleanup drops it, so no game state carries from one case
    // into the next.
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    // Pictures sit in a two-by-two grid, with centres at x 83 or 243 and y 38 or 110. LastBall is
    // the highest index among the balls served, so 0 means one ball and 12 means thirteen.
    void presets_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QPoint>("picture"); // centre, logical pixels
        QTest::addColumn<int>("lastBall");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("baseSpeed");
        QTest::addColumn<int>("regenPerTick"); // 99: kept from before
        QTest::addColumn<int>("regenInterval");
        QTest::addColumn<bool>("bounce");
        QTest::addColumn<bool>("randomSpeed");
        QTest::addColumn<int>("paddleStep");
        // Classic keeps RegenPerTick at the 99 that presets() sets before the click, which is why
        // its row expects 99.
        QTest::newRow("Classic") << "Classic" << QPoint(83, 38) << 0 << true << 40 << 50 << 99 << 10
                                 << false << false << 170;
        QTest::newRow("Vurod") << "Vurod" << QPoint(243, 38) << 2 << false << 30 << 10 << 1 << 5000
                               << false << true << 170;
        QTest::newRow("Party") << "Party" << QPoint(83, 110) << 12 << false << 50 << 50 << 7 << 3000
                               << false << true << 240;
        QTest::newRow("Bounce") << "Bounce" << QPoint(243, 110) << 3 << false << 25 << 5 << 1
                                << 3000 << true << true << 170;
    }
    void presets()
    {
        QFETCH(QPoint, picture);
        QFETCH(int, lastBall);
        QFETCH(bool, classic);
        QFETCH(int, tick);
        QFETCH(int, baseSpeed);
        QFETCH(int, regenPerTick);
        QFETCH(int, regenInterval);
        QFETCH(bool, bounce);
        QFETCH(bool, randomSpeed);
        QFETCH(int, paddleStep);

        auto& g = fx->game();
        // What an earlier game left: opposite flags, a count and a score.
        g.ClassicMode = !classic;
        g.BallsBounce = !bounce;
        g.RandomSpeed = !randomSpeed;
        // A value of 99 lets rows that keep the old setting be told apart from rows that write it.
        // RegenCount 3 and a 5 s clock check that a preset resets the clock to 60 s but leaves the
        // count alone.
        g.RegenPerTick = 99;
        g.RegenCount = 3;
        g.TimeLimit = g.TimeLeft = 5;
        fx->goToModes();
        MainScreen& modes = Forms::mainScreen();

        QTest::mouseClick(&modes, Qt::LeftButton, {}, picture);
        fx->waitOutCountdown(); // the balls are served

        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        // The fixture's clock reads 3000 ms once the countdown has run out.
        QCOMPARE(fx->clock().now(), 3000);
        QCOMPARE(int(g.LastBall), lastBall);
        QCOMPARE(int(g.TimeLimit), 60);
        QCOMPARE(int(g.TimeLeft), 60);
        QCOMPARE(g.ClassicMode, classic);
        QCOMPARE(int(g.TickInterval), tick);
        QCOMPARE(int(g.BaseSpeed), baseSpeed);
        QCOMPARE(int(g.RegenPerTick), regenPerTick);
        QCOMPARE(int(g.RegenCount), 3);
        QCOMPARE(g.BallsBounce, bounce);
        QCOMPARE(g.RandomSpeed, randomSpeed);
        QCOMPARE(int(g.PaddleStep), paddleStep);

        PingBopple& f = fx->field();
        // Timers 1 to 3 run at the mode's tick, Timer4 at its regen interval, and Timer5 once a
        // second for the game clock.
        QCOMPARE(fx->match().timer(MatchTimers::Timer1).interval, long(tick));
        QCOMPARE(fx->match().timer(MatchTimers::Timer2).interval, long(tick));
        QCOMPARE(fx->match().timer(MatchTimers::Timer3).interval, long(tick));
        QCOMPARE(fx->match().timer(MatchTimers::Timer4).interval, long(regenInterval));
        QCOMPARE(fx->match().timer(MatchTimers::Timer5).interval, 1000L);
        QCOMPARE(f.TimeLabel.caption(), QString("60"));
        // Every ball up to LastBall is shown and every ball past it is hidden. Vurod, for example,
        // shows balls 0 to 2 and hides 3 to 12.
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f.Ball(i).isVisible(), i <= lastBall);
        // Ball 0's horizontal step is 50 plus BaseSpeed, or up to 89 plus BaseSpeed with random
        // speed. Vurod thus allows 60 to 99, and Classic exactly 100.
        const int step = std::abs(g.BallDX(0));
        QVERIFY(step >= 50 + baseSpeed && step <= (randomSpeed ? 89 : 50) + baseSpeed);
    }

    // The playfield alone is up while the digit counts down, and its score
    // labels already show the new game's scores, not the last game's.
    void duringTheCountdown_data()
    {
        QTest::addColumn<QPoint>("picture");
        QTest::newRow("Classic") << QPoint(83, 38);
        QTest::newRow("Vurod") << QPoint(243, 38);
        QTest::newRow("Party") << QPoint(83, 110);
        QTest::newRow("Bounce") << QPoint(243, 110);
    }
    void duringTheCountdown()
    {
        QFETCH(QPoint, picture);
        // A finished 3:1 game leaves scores on the labels; the check at 1.5 s, still inside the
        // countdown, must read them as 0:0.
        fx->finishGame(3, 1);
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton); // Play Again!
        PingBopple& f = fx->field();
        QStringList windows;
        QString labels;
        fx->at(1500, [&] {
            windows = fx->visibleWindows();
            labels = f.PlayerLabel(1).caption() + ":" + f.PlayerLabel(2).caption();
        });
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, picture);
        fx->waitOutCountdown();
        QCOMPARE(windows, QStringList{"PingBopple"});
        QCOMPARE(labels, QString("0:0"));
    }

    void presetClockRunsFrom60AfterTheCountdown()
    {
        fx->goToModes();
        MainScreen& modes = Forms::mainScreen();
        // The clock label shows dashes while the countdown runs, before the game clock starts.
        fx->at(2000, [&] { QCOMPARE(fx->field().TimeLabel.caption(), QString("----")); });
        QTest::mouseClick(&modes, Qt::LeftButton, {}, QPoint(83, 110));
        fx->waitOutCountdown();
        fx->field().edit([](Match& m) { // keep the balls where they are
            m.timers.setInterval(MatchTimers::Timer3, 0);
        });
        // After 60 s the label reaches 0 and the field stays up; the next second takes it to -1
        // and opens the result window.
        fx->clock().advance(60000);
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        fx->clock().advance(1000);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QCOMPARE(fx->field().TimeLabel.caption(), QString("-1"));
    }

    void picturesTakeNoFocus()
    {
        MainScreen& modes = Forms::mainScreen();
        // Focus starts on Label5, not on a picture. The window is 327 by 199 logical pixels, and
        // the picture centres used above lie inside it.
        QCOMPARE(modes.focusWidget(), modes.Label5);
        // Tab never stops at a picture: the cycle is in tst_keyboard.
        QCOMPARE(modes.size(), QSize(327, 199));
    }
};

// QTEST_MAIN builds the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(TestPresets)
#include "tst_presets.moc"

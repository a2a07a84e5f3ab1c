// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "screens/PingBopple.h"
#include "screens/WinForm.h"

#include <QTest>

// Regeneration: lost balls served again by the regeneration tick, and Classic's new round.
class TestRegeneration : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    // Hides each listed ball in two places: its widget is moved to top 1000 and its entry in the
    // match is made invisible, so the field and the match both count it as out.
    void loseBalls(std::initializer_list<int> balls)
    {
        for (int i : balls) {
            f->Ball(i).setTop(1000);
            fx->field().edit([&](Match& m) { m.balls[std::size_t(i)].visible = false; });
        }
    }

    // Starts a game whose balls stand still, so that only the test loses them.
    void startFrozen(const Rules& rules)
    {
        fx->startGame(rules);
        fx->field().edit([&](Match& m) { m.timers.setInterval(MatchTimers::Timer3, 0); });
    }

private slots:
    // Each test gets a fresh fixture; f points into it and is only valid until cleanup resets fx.
    void init()
    {
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
    }
    void cleanup() { fx.reset(); }

    void classicRestartsTheRoundWhenTheBallIsLost()
    {
        startFrozen(Rules::classicMode());
        fx->clock().advance(5000);
        // After 5000 ms the caption reads 55, so it counts down whole seconds from 60.
        QCOMPARE(f->TimeLabel.caption(), QString("55"));
        loseBalls({0});
        // Within one 10 ms regeneration tick the countdown is on, and the clock
        // keeps running through it.
        QStringList clockDuringCountdown;
        // The scheduled checks run while the clock is advanced by the lines below.
        fx->at(20, [&] {
            QVERIFY(f->LabelTime.isVisible());
            QCOMPARE(fx->ballsInPlay(), 0);
        });
        fx->at(2500, [&] { clockDuringCountdown << f->TimeLabel.caption(); });
        fx->clock().advance(10); // the regeneration tick opens a new round
        fx->waitOutCountdown();
        QCOMPARE(clockDuringCountdown, QStringList{"53"});
        QVERIFY(f->Ball(0).isVisible());
        QCOMPARE(f->TimeLabel.caption(), QString("52")); // refreshed after the countdown
    }

    void classicClockRunningOutDuringCountdown()
    {
        Rules rules = Rules::classicMode();
        // With only 2 s on the clock, time runs out during the countdown, so the result shows with
        // no ball in play.
        rules.timeLimit = 2;
        fx->startGame(rules);
        loseBalls({0});
        fx->clock().advance(10);
        fx->waitOutCountdown();
        QVERIFY(fx->result().isVisible());
        QCOMPARE(fx->ballsInPlay(), 0);
        fx->result().Hide();
        // Ten more seconds after hiding the result show that nothing starts again and Timer5 stays
        // stopped.
        fx->clock().advance(10000);
        QVERIFY(!fx->result().isVisible());
        QVERIFY(!fx->match().timer(MatchTimers::Timer5).isRunning());
    }

    void partyRegeneratesSevenLowest()
    {
        startFrozen(Rules::party());
        // Nine balls are lost, but the first 3000 ms bring back seven, the lowest indices 0 to 9,
        // leaving 11 and 12 out. The next 3000 ms return those two, and RegenCount ends at 2.
        loseBalls({0, 2, 3, 5, 6, 8, 9, 11, 12});
        fx->clock().advance(3000);
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f->Ball(i).isVisible(), i != 11 && i != 12);
        QCOMPARE(int(fx->game().RegenCount), 0);
        fx->clock().advance(3000);
        QCOMPARE(fx->ballsInPlay(), 13);
        QCOMPARE(int(fx->game().RegenCount), 2); // carried over to the next tick
    }

    void countCarriesOver()
    {
        startFrozen(Rules::party());
        // A count of 5 plus two returned balls (1 and 4) reaches seven, so 11 of 13 are in play
        // and the count resets to 0.
        fx->game().RegenCount = 5;
        loseBalls({1, 4, 7, 10});
        fx->clock().advance(3000); // two more reach seven
        QCOMPARE(fx->ballsInPlay(), 11);
        QVERIFY(f->Ball(1).isVisible() && f->Ball(4).isVisible());
        QCOMPARE(int(fx->game().RegenCount), 0);
    }

    void atMostOnePerTick_data()
    {
        // The rows 1, 0 and -3 all expect the same outcome: one ball back per tick.
        QTest::addColumn<int>("regenPerTick");
        QTest::newRow("one") << 1;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -3;
    }
    void atMostOnePerTick()
    {
        QFETCH(int, regenPerTick);
        Rules rules;
        rules.regenPerTick = regenPerTick;
        startFrozen(rules);
        loseBalls({3, 4, 5});
        fx->clock().advance(3000);
        QCOMPARE(fx->ballsInPlay(), 11);
        QVERIFY(f->Ball(3).isVisible());
        QCOMPARE(int(fx->game().RegenCount), 0);
    }

    void noRegenerationWithIntervalZero()
    {
        Rules rules;
        // With an interval of 0, no ball returns even after 30 s.
        rules.regenInterval = 0;
        startFrozen(rules);
        loseBalls({0, 1, 2});
        fx->clock().advance(30000);
        QVERIFY(!f->Ball(0).isVisible() && !f->Ball(1).isVisible() && !f->Ball(2).isVisible());
    }
};

// QTEST_MAIN supplies main, which runs each private slot with init and cleanup around it.
QTEST_MAIN(TestRegeneration)
#include "tst_regeneration.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"

#include <QTest>

// What the playfield shows at a moment of the countdown.
struct Snapshot {
    qint64 at;
    QString digit;
    bool digitShown;
    QString clock;
    int ballsInPlay;
    bool operator==(const Snapshot&) const = default;
};

QDebug operator<<(QDebug d, const Snapshot& s)
{
    return d << s.at << s.digit << s.digitShown << s.clock << s.ballsInPlay;
}

class TestRound : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    Snapshot snapshot()
    {
        return {fx->clock().now(), f->LabelTime.caption(), f->LabelTime.isVisible(),
                f->TimeLabel.caption(), fx->ballsInPlay()};
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
    }
    void cleanup() { fx.reset(); }

    void countsDownThenServes()
    {
        QList<Snapshot> seen;
        for (qint64 t : {500, 1500, 2500, 2999})
            fx->at(t, [&] { seen << snapshot(); });
        fx->placeBall(7, 1000, 1000, 50, 50); // left over from an earlier game
        fx->game().Score(1) = 4;              // a point already scored
        fx->game().PaddleDX(1) = -240;

        fx->startGame(Rules::party());

        QCOMPARE(seen, (QList<Snapshot>{{500, "3", true, "----", 0},
                                        {1500, "2", true, "----", 0},
                                        {2500, "1", true, "----", 0},
                                        {2999, "1", true, "----", 0}}));
        // The tick that shows 0 ends the wait, and the digit goes at once.
        QCOMPARE(fx->clock().now(), 3000);
        QCOMPARE(f->LabelTime.caption(), QString("0"));
        QVERIFY(!f->LabelTime.isVisible());
        QCOMPARE(fx->ballsInPlay(), 13);
        QCOMPARE(f->TimeLabel.caption(), QString("60"));
        QCOMPARE(f->PlayerLabel(1).caption(), QString("4"));
        QCOMPARE(f->PlayerLabel(2).caption(), QString("0"));
        QCOMPARE(int(fx->game().PaddleDX(1)), 0);
        QVERIFY(fx->match().timer(MatchTimers::Timer4).isEnabled() &&
                fx->match().timer(MatchTimers::Timer4).isRunning());
        QCOMPARE(fx->match().timer(MatchTimers::Timer5).interval, 1000L);
        QVERIFY(!fx->match().timer(MatchTimers::WaitTimer).isEnabled());
    }

    void servesOnlyBallsInPlay()
    {
        Rules rules;
        rules.lastBall = 3;
        fx->startGame(rules);
        for (int i = 0; i <= 12; ++i)
            QCOMPARE(f->Ball(i).isVisible(), i <= 3);
    }

    void paddleKeyDuringCountdownMoves_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("step"); // twips per tick, Party
        QTest::newRow("top paddle, Left") << int(Qt::Key_Left) << 1 << -240;
        QTest::newRow("bottom paddle, S") << int(Qt::Key_S) << 2 << 240;
    }
    void paddleKeyDuringCountdownMoves()
    {
        QFETCH(int, key);
        QFETCH(int, player);
        QFETCH(int, step);
        const double start = f->Object(player).left();
        // Late enough that the paddle is still far from the wall when the digit goes.
        fx->at(2800, [&] { fx->press(key); });
        fx->startGame(Rules::party());
        const double after = f->Object(player).left();
        QCOMPARE(after, start + 3 * step); // ticks at 2850, 2900 and 2950
        // Still held, but the step is zeroed: it stands until the next key down.
        fx->clock().advance(500);
        QCOMPARE(f->Object(player).left(), after);
        fx->press(key, true);
        fx->clock().advance(50);
        QCOMPARE(f->Object(player).left(), after + step);
    }

    // A game start that leaves the labels alone, after a game that ended
    // with scores: the round start itself shows the reset scores.
    void scoreLabelsShowTheScoresAfterTheCountdown()
    {
        fx->finishGame(3, 1);
        QCOMPARE(f->PlayerLabel(1).caption(), QString("3"));
        QCOMPARE(f->PlayerLabel(2).caption(), QString("1"));
        f->Show();
        f->edit([](Match& m) { m.StartRound(); });
        fx->clock().advance(3000);
        QCOMPARE(f->PlayerLabel(1).caption(), QString("0"));
        QCOMPARE(f->PlayerLabel(2).caption(), QString("0"));
    }

    void ballTickRunsOverHiddenBallsDuringCountdown()
    {
        fx->placeBall(0, 2000, -250, 50, -90); // would score if it were in play
        fx->startGame(Rules::party());
        QCOMPARE(int(fx->game().Score(2)), 0);
    }

    void programEndDuringCountdownReturns()
    {
        fx->at(1500, [] { platform::End(); });
        fx->startGame(Rules::party());
        QVERIFY(platform::hasEnded());
        QCOMPARE(fx->ballsInPlay(), 0);
    }
};

QTEST_MAIN(TestRound)
#include "tst_round.moc"

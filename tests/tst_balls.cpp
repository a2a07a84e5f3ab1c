// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/PingBopple.h"

#include <QTest>

using Integer = GameState::Integer;

class TestBalls : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    void tick()
    {
        fx->field().edit([&](Match& m) { m.timers.setInterval(MatchTimers::Timer3, 10); });
        fx->clock().advance(10);
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
        fx->game().LastBall = 12;
    }
    void cleanup() { fx.reset(); }

    void collide_data()
    {
        // Rectangle 2 around a fixed rectangle 1 at top 100, left 100, 50 x 50.
        QTest::addColumn<int>("top2");
        QTest::addColumn<int>("left2");
        QTest::addColumn<bool>("hit");
        QTest::newRow("touching on the right") << 100 << 150 << false;
        QTest::newRow("one twip into the right") << 100 << 149 << true;
        QTest::newRow("touching on the left") << 100 << 50 << false;
        QTest::newRow("one twip into the left") << 100 << 51 << true;
        QTest::newRow("touching below") << 150 << 100 << false;
        QTest::newRow("one twip into the bottom") << 149 << 100 << true;
        QTest::newRow("touching above") << 50 << 100 << false;
        QTest::newRow("one twip into the top") << 51 << 100 << true;
        QTest::newRow("corner to corner") << 150 << 150 << false;
        QTest::newRow("same place") << 100 << 100 << true;
        QTest::newRow("far away") << 1000 << 1000 << false;
    }
    void collide()
    {
        QFETCH(int, top2);
        QFETCH(int, left2);
        QFETCH(bool, hit);
        QCOMPARE(Module1::Collide(100, 50, 100, 50, Integer(top2), 50, Integer(left2), 50), hit);
        QCOMPARE(Module1::Collide(Integer(top2), 50, Integer(left2), 50, 100, 50, 100, 50), hit);
    }

    void collideRoundsShapesHalfToEven()
    {
        using Module1::BoxOf;
        const auto a = BoxOf(0, 0, 100, 100);
        // 100.5 rounds to 100: touching
        QVERIFY(!Module1::Collide(a, BoxOf(100.5, 0, 100, 100)));
        // 99.5 rounds to 100 as well
        QVERIFY(!Module1::Collide(a, BoxOf(99.5, 0, 100, 100)));
        // 98.5 rounds to 98
        QVERIFY(Module1::Collide(a, BoxOf(98.5, 0, 100, 100)));
    }

    void setBall_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bounce");
        QTest::addColumn<bool>("randomSpeed");
        QTest::addColumn<int>("baseSpeed");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");

        QTest::newRow("fixed speed, lowest draws")
            << 0 << false << false << 50 << QList<double>{0, 0, 0, 0} << 1680 << 1440 << 100 << 100;
        QTest::newRow("fixed speed, signs flip above one half")
            << 2 << false << false << 10 << QList<double>{0.5, 0.5, 0.50001, 0.9} << 2180 << 1620
            << -60 << -60;
        QTest::newRow("exactly one half keeps the sign")
            << 0 << false << false << 0 << QList<double>{0, 0, 0.5, 0.5} << 1680 << 1440 << 50
            << 50;
        QTest::newRow("random speed, highest draws")
            << 1 << false << true << 5
            << QList<double>{0.99999, 0.99999, 0.99999, 0.99999, 0.9, 0.1} << 2679 << 1799 << -94
            << 94;
        QTest::newRow("random speed, x and y drawn in order")
            << 4 << false << true << 0 << QList<double>{0.25, 0.25, 0.1, 0.7, 0.2, 0.8} << 1930
            << 1530 << 63 << -81;
        QTest::newRow("bounce lays balls in a row, draw spent")
            << 5 << true << true << 50 << QList<double>{0.9, 0.0, 0, 0, 0, 0} << 3275 << 1440 << 110
            << 110;
        QTest::newRow("bounce, ball 12 at the row's other end")
            << 12 << true << false << 5 << QList<double>{0.1, 0.1, 0.6, 0.6} << 1745 << 1476 << -55
            << -55;
    }
    void setBall()
    {
        QFETCH(int, index);
        QFETCH(bool, bounce);
        QFETCH(bool, randomSpeed);
        QFETCH(int, baseSpeed);
        QFETCH(QList<double>, draws);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, dx);
        QFETCH(int, dy);
        auto& g = fx->game();
        g.BallsBounce = bounce;
        g.RandomSpeed = randomSpeed;
        g.BaseSpeed = Integer(baseSpeed);
        std::vector<double> script(draws.begin(), draws.end());
        script.push_back(0.123); // must be left for the next caller
        fx->match().random.script(script);

        fx->field().edit([&](Match& m) { m.SetBall(index); });

        QCOMPARE(fx->match().random.scriptedLeft(), std::size_t(1));
        const auto& ball = f->Ball(index);
        QCOMPARE(ball.left(), double(left));
        QCOMPARE(ball.top(), double(top));
        QCOMPARE(int(g.BallDX(index)), dx);
        QCOMPARE(int(g.BallDY(index)), dy);
        QVERIFY(ball.isVisible());
    }

    void servedBallsStayWithinTheirRanges()
    {
        auto& g = fx->game();
        g.RandomSpeed = true;
        g.BaseSpeed = 10;
        fx->match().random.seed(99);
        for (int n = 0; n < 2000; ++n) {
            fx->field().edit([&](Match& m) { m.SetBall(n % 13); });
            const auto& b = f->Ball(n % 13);
            QVERIFY(b.left() >= 1680 && b.left() <= 2679 && b.left() == std::floor(b.left()));
            QVERIFY(b.top() >= 1440 && b.top() <= 1799 && b.top() == std::floor(b.top()));
            const int dx = std::abs(g.BallDX(n % 13)), dy = std::abs(g.BallDY(n % 13));
            QVERIFY(dx >= 70 && dx <= 99 && dy >= 70 && dy <= 99);
        }
    }

    void fixedSpeedMovesDiagonally()
    {
        auto& g = fx->game();
        g.BaseSpeed = 50;
        fx->match().random.seed(5);
        for (int i = 0; i <= 12; ++i)
            fx->field().edit([&](Match& m) { m.SetBall(i); });
        double before[13][2];
        for (int i = 0; i <= 12; ++i)
            before[i][0] = f->Ball(i).left(), before[i][1] = f->Ball(i).top();
        fx->field().edit([&](Match& m) { m.MoveBalls(); });
        for (int i = 0; i <= 12; ++i) {
            QCOMPARE(std::abs(f->Ball(i).left() - before[i][0]), 100.0);
            QCOMPARE(std::abs(f->Ball(i).top() - before[i][1]), 100.0);
        }
    }

    // A ball heading straight into an obstacle turns back and never gets further in.
    void headOn_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("dxAfter");
        QTest::addColumn<int>("dyAfter");
        QTest::newRow("left wall") << 420 << 1500 << -60 << 0 << 60 << 0;
        QTest::newRow("right wall") << 4150 << 1500 << 60 << 0 << -60 << 0;
        QTest::newRow("top paddle") << 3800 << 200 << 0 << -70 << 0 << 70;
        QTest::newRow("bottom paddle") << 600 << 3050 << 0 << 70 << 0 << -70;
        QTest::newRow("touching the left wall does not turn")
            << 435 << 1500 << -60 << 0 << -60 << 0;
    }
    void headOn()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, dxAfter);
        QFETCH(int, dyAfter);
        fx->game().LastBall = 0;
        fx->placeBall(0, left, top, dx, dy);
        fx->field().edit([&](Match& m) { m.MoveBalls(); });
        QCOMPARE(int(fx->game().BallDX(0)), dxAfter);
        QCOMPARE(int(fx->game().BallDY(0)), dyAfter);
        QCOMPARE(f->Ball(0).left(), double(left + dx));
        QCOMPARE(f->Ball(0).top(), double(top + dy));
        fx->field().edit([&](Match& m) { m.MoveBalls(); });
        QCOMPARE(f->Ball(0).left(), double(left + dx + dxAfter)); // back where it came from
    }

    // A ball entering a paddle from its end flips its vertical step every tick
    // it overlaps, so it stays inside until its sideways motion carries it out.
    void sideHitOnPaddleStaysInside()
    {
        auto& g = fx->game();
        g.LastBall = 0;
        fx->field().edit(
            [&](Match& m) { m.paddleLeft[1] = 1000; }); // the top paddle, well away from the walls
        fx->placeBall(0, 700, 20, 100, 30);             // level with the paddle, left of it
        int ticksInside = 0;
        do {
            const int dyBefore = g.BallDY(0);
            fx->field().edit([&](Match& m) { m.MoveBalls(); });
            QVERIFY2(f->Ball(0).top() >= 20 && f->Ball(0).top() <= 50,
                     qPrintable(QString::number(f->Ball(0).top())));
            QCOMPARE(int(g.BallDY(0)), -dyBefore);
            ++ticksInside;
        } while (f->Ball(0).left() + 100 < 1735);
        QCOMPARE(ticksInside, 10);
        fx->field().edit([&](Match& m) { m.MoveBalls(); }); // out of the far end: no more flipping
        QCOMPARE(f->Ball(0).left(), 1800.0);
        QCOMPARE(int(g.BallDX(0)), 100); // sideways motion untouched by a paddle
        const int dy = g.BallDY(0);
        fx->field().edit([&](Match& m) { m.MoveBalls(); });
        QCOMPARE(int(g.BallDY(0)), dy);
    }

    void wallSideHitFlipsEveryTick()
    {
        auto& g = fx->game();
        g.LastBall = 0;
        fx->placeBall(0, 4300, 1500, 50, 80); // overlapping the right wall
        QList<int> steps;
        for (int n = 0; n < 4; ++n) {
            fx->field().edit([&](Match& m) { m.MoveBalls(); });
            steps << g.BallDX(0);
        }
        QCOMPARE(steps, (QList<int>{-50, 50, -50, 50}));
        QCOMPARE(f->Ball(0).top(), 1500.0 + 4 * 80);
    }

    void ballsBounceOffEachOther()
    {
        auto& g = fx->game();
        g.LastBall = 3;
        fx->placeBall(0, 1000, 1000, 60, 70);
        fx->placeBall(1, 1200, 1000, -60, 70); // overlaps ball 0
        fx->placeBall(2, 3000, 2000, 65, 75);  // alone
        fx->placeBall(3, 1100, 1100, 80, 80);
        fx->field().edit([&](Match& m) {
            m.balls[std::size_t(3)].visible = false;
        }); // hidden: overlaps both but counts for nothing
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        QCOMPARE(QList<int>({g.BallDX(0), g.BallDY(0), g.BallDX(1), g.BallDY(1)}),
                 QList<int>({-60, -70, 60, -70}));
        QCOMPARE(QList<int>({g.BallDX(2), g.BallDY(2), g.BallDX(3), g.BallDY(3)}),
                 QList<int>({65, 75, 80, 80}));
        QCOMPARE(f->Ball(0).left(), 1000.0); // positions do not change here
    }

    void ballBetweenTwoKeepsItsDirection()
    {
        auto& g = fx->game();
        g.LastBall = 2;
        fx->placeBall(0, 1000, 1000, 60, 70);
        fx->placeBall(1, 1200, 1000, -61, 71); // overlaps both neighbours, both closing in
        fx->placeBall(2, 1400, 1000, -62, 72);
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        QCOMPARE(QList<int>({g.BallDX(0), g.BallDX(1), g.BallDX(2)}), QList<int>({-60, -61, 62}));
        QCOMPARE(QList<int>({g.BallDY(0), g.BallDY(1), g.BallDY(2)}), QList<int>({-70, 71, -72}));
    }

    // Balls that meet rebound once and part: a pair already moving apart is
    // not turned back into each other, and two balls that have just rebounded
    // do not rebound again at their next meeting, a moment later.
    void meetingBallsReboundOnce_data()
    {
        QTest::addColumn<QPoint>("step0");
        QTest::addColumn<QPoint>("step1");
        QTest::addColumn<bool>("turn");
        QTest::newRow("closing in head-on") << QPoint(60, 70) << QPoint(-60, 70) << true;
        QTest::newRow("one catching up with the other") << QPoint(60, 70) << QPoint(30, 70) << true;
        QTest::newRow("moving apart") << QPoint(-60, 70) << QPoint(60, 70) << false;
        QTest::newRow("side by side, same step") << QPoint(60, 70) << QPoint(60, 70) << false;
        QTest::newRow("grazing: closer in x, apart faster in y")
            << QPoint(60, 90) << QPoint(-60, 400) << false;
    }
    void meetingBallsReboundOnce()
    {
        QFETCH(QPoint, step0);
        QFETCH(QPoint, step1);
        QFETCH(bool, turn);
        auto& g = fx->game();
        g.LastBall = 1;
        fx->placeBall(0, 1000, 1000, step0.x(), step0.y());
        fx->placeBall(1, 1200, 1100, step1.x(), step1.y()); // overlapping, right and below
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        const int sign = turn ? -1 : 1;
        QCOMPARE(QPoint(g.BallDX(0), g.BallDY(0)), sign * step0);
        QCOMPARE(QPoint(g.BallDX(1), g.BallDY(1)), sign * step1);
    }

    // Two balls deep in each other used to turn every tick and stay locked
    // together; now they rebound once and part.
    void overlappingBallsPart()
    {
        auto& g = fx->game();
        g.LastBall = 1;
        g.BallsBounce = true;
        fx->placeBall(0, 2000, 1500, 20, 3);
        fx->placeBall(1, 2100, 1520, -25, -5); // deep inside ball 0
        int ticks = 0;
        while (Module1::Collide(fx->match().ballBox(0), fx->match().ballBox(1)) && ticks < 40) {
            tick();
            ++ticks;
        }
        QVERIFY2(ticks < 10, qPrintable(QString("still together after %1 ticks").arg(ticks)));
        QCOMPARE(int(g.BallDX(0)), -20); // it rebounded once, on the first tick
    }

    // Once they have rebounded, the same two balls pass each other by if they
    // meet again a moment later, and rebound again at a later meeting.
    void reboundsOncePerMeeting()
    {
        auto& g = fx->game();
        g.LastBall = 1;
        fx->placeBall(0, 1000, 1000, 60, 70);
        fx->placeBall(1, 1200, 1000, -60, 70);
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        QCOMPARE(int(g.BallDX(0)), -60);
        // Something turns them back at once: they pass each other by.
        g.BallDX(0) = 60;
        g.BallDX(1) = -60;
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        QCOMPARE(int(g.BallDX(0)), 60);
        // Much later they meet again, and rebound.
        for (int n = 0; n < 30; ++n) {
            fx->field().edit([&](Match& m) {
                m.balls[std::size_t(1)].visible = n % 2 == 0;
            }); // passes without the pair meeting
            fx->field().edit([&](Match& m) { m.BounceBalls(); });
        }
        fx->field().edit([&](Match& m) { m.balls[std::size_t(1)].visible = true; });
        fx->field().edit([&](Match& m) { m.BounceBalls(); });
        QCOMPARE(int(g.BallDX(0)), -60);
    }

    void scoring_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::newRow("-300 stays in play") << -300 << 0 << 0;
        QTest::newRow("-301 scores for player 2") << -301 << 0 << 1;
        QTest::newRow("3700 stays in play") << 3700 << 0 << 0;
        QTest::newRow("3701 scores for player 1") << 3701 << 1 << 0;
    }
    void scoring()
    {
        QFETCH(int, top);
        QFETCH(int, score1);
        QFETCH(int, score2);
        auto& g = fx->game();
        g.LastBall = 0;
        fx->placeBall(0, 2000, top - 40, 50, 40);
        tick(); // the ball tick moves it to `top`, then checks
        QCOMPARE(int(g.Score(1)), score1);
        QCOMPARE(int(g.Score(2)), score2);
        QCOMPARE(f->PlayerLabel(1).caption(), QString::number(score1));
        QCOMPARE(f->PlayerLabel(2).caption(), QString::number(score2));
        const bool scored = score1 + score2 > 0;
        QCOMPARE(f->Ball(0).isVisible(), !scored);
        QCOMPARE(f->Ball(0).top(), scored ? 1000.0 : double(top));
        QCOMPARE(f->Ball(0).left(), 2050.0); // a lost ball keeps its Left
    }

    void hiddenBallsNeverMoveOrScore()
    {
        auto& g = fx->game();
        g.LastBall = 1;
        fx->placeBall(0, 2000, -290, 50, -90); // leaves on the first tick
        fx->placeBall(1, 2000, 3000, 90, 90);
        fx->field().edit([&](Match& m) { m.balls[std::size_t(1)].visible = false; });
        for (int n = 0; n < 200; ++n)
            tick();
        QCOMPARE(int(g.Score(2)), 1);
        QCOMPARE(int(g.Score(1)), 0);
        QCOMPARE(f->Ball(0).top(), 1000.0);
        QCOMPARE(QPointF(f->Ball(1).left(), f->Ball(1).top()), QPointF(2000, 3000));
    }

    void ballsBeyondLastBallAreLeftAlone()
    {
        auto& g = fx->game();
        g.LastBall = 0;
        fx->placeBall(0, 2000, 1500, 50, 50);
        fx->placeBall(5, 2000, 5000, 50, 50); // visible leftover, not in this game
        tick();
        QCOMPARE(f->Ball(5).top(), 5000.0);
        QCOMPARE(int(g.Score(1)), 0);
    }

    void scoreStopsAtTheLargestValue()
    {
        auto& g = fx->game();
        g.Score(1) = 32766;
        fx->field().edit([&](Match& m) { m.PlayerScore(1); });
        fx->field().edit([&](Match& m) { m.PlayerScore(1); });
        QCOMPARE(int(g.Score(1)), 32767);
        QCOMPARE(f->PlayerLabel(1).caption(), QString("32767"));
    }

    void tickBouncesOnlyWhenEnabled_data()
    {
        QTest::addColumn<bool>("bounce");
        QTest::newRow("bounce on") << true;
        QTest::newRow("bounce off") << false;
    }
    void tickBouncesOnlyWhenEnabled()
    {
        QFETCH(bool, bounce);
        auto& g = fx->game();
        g.LastBall = 1;
        g.BallsBounce = bounce;
        fx->placeBall(0, 1000, 1000, 50, 50);
        fx->placeBall(1, 1200, 1000, -50, 50); // they meet on this tick
        tick();
        QCOMPARE(int(g.BallDX(0)), bounce ? -50 : 50);
    }

    // Bounce with thirteen balls: balls 9 to 11 are served over the right wall;
    // ball 12, whose place in the row would lie beyond the wall and the window,
    // is served at the row's other end, in the field, touching ball 0.
    void bounceServeAtTheRightWall_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void bounceServeAtTheRightWall()
    {
        QFETCH(unsigned, seed);
        auto& g = fx->game();
        g.BallsBounce = true;
        g.RandomSpeed = true;
        g.BaseSpeed = 5;
        fx->match().random.seed(seed);
        for (int i = 0; i <= 12; ++i)
            fx->field().edit([&](Match& m) { m.SetBall(i); });
        const auto wall = Match::rightWall;
        for (int i = 9; i <= 11; ++i)
            QVERIFY(Module1::Collide(fx->match().ballBox(i), wall));
        QCOMPARE(f->Ball(12).left(), 2000.0 - 255);
        QVERIFY(!Module1::Collide(fx->match().ballBox(12), fx->match().ballBox(0)));
        // Nothing stays out beyond the right wall: what is served over it
        // leaves within a few seconds.
        for (int n = 0; n < 200; ++n)
            tick();
        for (int i = 0; i <= 12; ++i)
            QVERIFY2(!f->Ball(i).isVisible() || f->Ball(i).left() < wall.left + wall.width,
                     qPrintable(QString("ball %1 at %2").arg(i).arg(f->Ball(i).left())));
    }

    // Whatever happens, a finished tick leaves every ball within its bounds.
    void ballsStayInBounds()
    {
        auto& g = fx->game();
        g.BallsBounce = true;
        g.RandomSpeed = true;
        g.BaseSpeed = 50;
        fx->match().random.seed(11);
        for (int n = 0; n < 5000; ++n) {
            for (int i = 0; i <= 12; ++i)
                if (!f->Ball(i).isVisible())
                    fx->field().edit([&](Match& m) { m.SetBall(i); });
            tick();
            for (int i = 0; i <= 12; ++i)
                QVERIFY(f->Ball(i).top() >= -300 && f->Ball(i).top() <= 3700);
        }
        QVERIFY(g.Score(1) + g.Score(2) > 0);
    }
};

QTEST_MAIN(TestBalls)
#include "tst_balls.moc"

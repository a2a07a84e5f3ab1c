// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "screens/PingBopple.h"

#include <QTest>

// Paddles answer the keys as two players at one keyboard press them.
class TestPaddles : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    // Left edge of Object(p) in twips; paddle 1 is the top paddle and 2 the bottom one, and the
    // tests check only horizontal position through it.
    double paddle(int p) { return f->Object(p).left(); }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        // Taken from the fixture that owns the playfield, so it is valid only until cleanup resets
        // fx.
        f = &fx->field();
        // At load the step is 0 and the paddle timers have interval 0, so each test starts from
        // 170 twips a tick and one tick every 50 ms; for example, 150 ms held moves a paddle 3 ×
        // 170 = 510.
        fx->game().PaddleStep = 170;
        fx->field().edit([&](Match& m) { m.timers.setInterval(MatchTimers::Timer1, 50); });
        fx->field().edit([&](Match& m) { m.timers.setInterval(MatchTimers::Timer2, 50); });
    }
    void cleanup() { fx.reset(); }

    void stopsShortOfTheWalls_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stop");
        // 310 would overlap the left wall, which ends at 375.
        QTest::newRow("bottom paddle at 480 cannot go left")
            << 2 << 480 << 170 << int(Qt::Key_A) << 480;
        // 3540 + 735 = 4275; one more step would end at 4445, past the wall at 4440.
        QTest::newRow("bottom paddle right to 3540") << 2 << 480 << 170 << int(Qt::Key_S) << 3540;
        // 3365 + 2 × 170 = 3705 and 3705 + 735 = 4440, so the right edge lands exactly on the
        // right wall; one more step would end at 4610.
        QTest::newRow("top paddle right, exact fit")
            << 1 << 3365 << 170 << int(Qt::Key_Right) << 3705;
        // Thirteen steps of 240 take 3600 to 480; a fourteenth would end at 240, inside the wall
        // that ends at 375.
        QTest::newRow("top paddle left, party step")
            << 1 << 3600 << 240 << int(Qt::Key_Left) << 480;
        // 715 − 2 × 170 = 375: a left edge equal to the wall's right edge still counts as clear.
        QTest::newRow("touching the left wall is allowed")
            << 1 << 715 << 170 << int(Qt::Key_Left) << 375;
    }
    void stopsShortOfTheWalls()
    {
        QFETCH(int, player);
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(int, key);
        QFETCH(int, stop);
        fx->game().PaddleStep = GameState::Integer(step);
        fx->field().edit([&](Match& m) { m.paddleLeft[std::size_t(player)] = start; });
        fx->press(key);
        // 40 ticks of 50 ms is more than any row needs (the longest, 480 to 3540, takes 18), so
        // the paddle has stopped, not just slowed on its way.
        fx->clock().advance(50 * 40);
        QCOMPARE(paddle(player), double(stop));
        // Movement is horizontal only: the top paddle keeps top 0 and the bottom one keeps 3360.
        QCOMPARE(f->Object(player).top(), player == 1 ? 0.0 : 3360.0);
    }

    // Each key drives one paddle through that paddle's own timer, and its
    // release stops that paddle only.
    void eachKeyDrivesItsOwnPaddle_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("direction");
        QTest::newRow("Left: top paddle left") << int(Qt::Key_Left) << 1 << -1;
        QTest::newRow("Right: top paddle right") << int(Qt::Key_Right) << 1 << 1;
        QTest::newRow("A: bottom paddle left") << int(Qt::Key_A) << 2 << -1;
        QTest::newRow("S: bottom paddle right") << int(Qt::Key_S) << 2 << 1;
    }
    void eachKeyDrivesItsOwnPaddle()
    {
        QFETCH(int, key);
        QFETCH(int, player);
        QFETCH(int, direction);
        // Maps player 1 to 2 and 2 to 1.
        const int other = 3 - player;
        const auto running = [this](int p) {
            return fx->match()
                .timer(p == 1 ? MatchTimers::Timer1 : MatchTimers::Timer2)
                .isEnabled();
        };
        // Both paddles mid-field, each with a step kept from an earlier key.
        fx->field().edit([&](Match& m) { m.paddleLeft[1] = 2040; });
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        // With +170 preset on both paddles, a Left or A press must replace the kept sign for its
        // paddle to go the expected way.
        fx->game().PaddleDX(1) = 170;
        fx->game().PaddleDX(2) = 170;

        fx->press(key);
        QVERIFY2(running(player), "the key did not start its own paddle's timer");
        QVERIFY2(!running(other), "the key started the other paddle's timer");
        fx->clock().advance(100);
        // Two 50 ms ticks of 170 each; for Left, 2040 − 340 = 1700.
        QCOMPARE(paddle(player), 2040.0 + direction * 340);
        QCOMPARE(paddle(other), 2040.0);

        fx->release(key);
        QVERIFY(!running(player));
        fx->clock().advance(100);
        // The release disables the timer, so after 200 ms in all the paddle still shows only the
        // first two ticks.
        QCOMPARE(paddle(player), 2040.0 + direction * 340);
    }

    void movesOneStepPerTickWhileHeld()
    {
        fx->press(Qt::Key_Left);
        fx->clock().advance(150);
        // The top paddle starts at 3600; 150 ms is three ticks, ending at 3090.
        QCOMPARE(paddle(1), 3600.0 - 3 * 170);
        fx->release(Qt::Key_Left);
        fx->clock().advance(500);
        QCOMPARE(paddle(1), 3600.0 - 3 * 170);
        QCOMPARE(int(fx->game().PaddleDX(1)), -170); // the step is kept
    }

    // X11 repeats a held key as release/press pairs.
    void autoRepeatKeepsItMoving()
    {
        fx->press(Qt::Key_S);
        // Ten 30 ms gaps hold the key for 300 ms, which is six 50 ms ticks. Reaching 480 + 1020 =
        // 1500 shows that the repeated release/press pairs neither stop the timer nor restart its
        // period; a restart every 30 ms would keep any tick from falling due.
        for (int n = 0; n < 10; ++n) {
            fx->clock().advance(30);
            fx->release(Qt::Key_S, true);
            fx->press(Qt::Key_S, true);
        }
        QCOMPARE(paddle(2), 480.0 + 6 * 170);
        fx->release(Qt::Key_S);
        fx->clock().advance(500);
        QCOMPARE(paddle(2), 480.0 + 6 * 170);
    }

    void releasingTheOtherKeyStops()
    {
        fx->press(Qt::Key_Left);
        fx->clock().advance(50);
        fx->press(Qt::Key_Right);
        fx->release(Qt::Key_Right);
        // Releasing Right disables the top paddle's timer even though Left started it, so the
        // position is read right after the release.
        const double at = paddle(1);
        fx->clock().advance(500);
        QCOMPARE(paddle(1), at); // Left is still held, yet the paddle stands
    }

    void oppositeKeyReversesAtOnce()
    {
        fx->press(Qt::Key_Left);
        fx->clock().advance(100);
        // Two ticks left: 3600 − 340 = 3260.
        QCOMPARE(paddle(1), 3600.0 - 340);
        fx->clock().advance(25);
        fx->press(Qt::Key_Right); // mid-period: the next tick already goes right
        fx->clock().advance(25);
        // The tick at 150 ms keeps the period Left started, and it moves right: 3260 + 170 = 3430.
        QCOMPARE(paddle(1), 3600.0 - 170);
    }

    void bothPlayersAtOnce()
    {
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        fx->press(Qt::Key_Left);
        fx->press(Qt::Key_S);
        fx->clock().advance(100);
        fx->release(Qt::Key_Left);
        fx->clock().advance(100);
        // The top paddle got two ticks before Left was released; the bottom one, from 2040, got
        // all four: 2040 + 680 = 2720.
        QCOMPARE(paddle(1), 3600.0 - 340);
        QCOMPARE(paddle(2), 2040.0 + 680);
    }

    void otherKeysDoNothing()
    {
        // Up, Down, D and Space are not paddle keys, so both paddles stay at their loaded
        // positions, 3600 and 480.
        for (int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_D, Qt::Key_Space})
            fx->press(key);
        fx->clock().advance(500);
        QCOMPARE(paddle(1), 3600.0);
        QCOMPARE(paddle(2), 480.0);
    }
};

QTEST_MAIN(TestPaddles)
#include "tst_paddles.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/GameListeners.h"
#include "screens/PingBopple.h"
#include "support/GameFixture.h"

#include <QTest>

namespace {

// Hears the game's events and keeps them, in order.
struct Recorder : GameListener {
    std::vector<GameEvent> events;
    // Events are kept in arrival order, so tests can compare whole sequences.
    void gameEvent(const GameEvent& event) override { events.push_back(event); }
};

// Each kind becomes one short line holding the fields that kind uses. The empty return after the
// switch covers a value outside the enum.
QString text(const GameEvent& e)
{
    switch (e.kind) {
    case GameEventKind::Serve:
        return QStringLiteral("serve %1").arg(e.ball);
    case GameEventKind::WallHit:
        return QStringLiteral("wall %1").arg(e.ball);
    case GameEventKind::PaddleHit:
        return QStringLiteral("paddle %1 ball %2").arg(e.player).arg(e.ball);
    case GameEventKind::BallHit:
        return QStringLiteral("balls %1").arg(e.ball);
    case GameEventKind::Point:
        return QStringLiteral("point %1").arg(e.player);
    case GameEventKind::Countdown:
        return QStringLiteral("countdown %1").arg(e.digit);
    case GameEventKind::Go:
        return QStringLiteral("go");
    case GameEventKind::GameEnd:
        return QStringLiteral("end %1").arg(e.player);
    }
    return {};
}

} // namespace

// What the rules tell their listeners as a game goes on.
class TestGameEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    Recorder heard;

    // All events heard so far are converted, in the order they were told.
    QStringList told() const
    {
        QStringList all;
        for (const GameEvent& e : heard.events)
            all << text(e);
        return all;
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        // The same Recorder object serves every test, so its events are cleared here. cleanup
        // removes it before the fixture is destroyed, so anything told during teardown is not
        // recorded.
        heard.events.clear();
        GameEvents::addListener(&heard);
    }
    void cleanup()
    {
        GameEvents::removeListener(&heard);
        fx.reset();
    }

    // Each digit as it shows, then go, then the serve.
    void countdownThenServe_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QStringList>("expected");
        // Classic serves only ball 0. Party serves balls 0 through 12, 13 serves in index order,
        // after go.
        QTest::newRow("Classic") << true
                                 << QStringList{"countdown 3", "countdown 2", "countdown 1", "go",
                                                "serve 0"};
        QStringList party{"countdown 3", "countdown 2", "countdown 1", "go"};
        for (int i = 0; i <= 12; ++i)
            party << QStringLiteral("serve %1").arg(i);
        QTest::newRow("Party") << false << party;
    }
    void countdownThenServe()
    {
        QFETCH(bool, classic);
        QFETCH(QStringList, expected);
        fx->startGame(classic ? Rules::classicMode() : Rules::party());
        QCOMPARE(told(), expected);
    }

    // One ball tick with ball 0 placed next to each obstacle, or past a
    // paddle: the first event it tells.
    void ballTick_data()
    {
        QTest::addColumn<double>("left"); // a negative left: over player p's paddle, -p
        QTest::addColumn<double>("top");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left wall") << 400.0 << 1500.0 << -50 << 0 << "wall 0";
        QTest::newRow("right wall") << 4150.0 << 1500.0 << 50 << 0 << "wall 0";
        QTest::newRow("top paddle") << -1.0 << 150.0 << 0 << -50 << "paddle 1 ball 0";
        QTest::newRow("bottom paddle") << -2.0 << 3100.0 << 0 << 50 << "paddle 2 ball 0";
        // A ball beyond the top paddle, moving up, scores for player 2; one beyond the bottom
        // paddle, moving down, scores for player 1.
        QTest::newRow("past the top paddle") << 2000.0 << -280.0 << 0 << -50 << "point 2";
        QTest::newRow("past the bottom paddle") << 2000.0 << 3680.0 << 0 << 50 << "point 1";
        QTest::newRow("in the open") << 2000.0 << 1500.0 << 50 << 50 << "";
    }
    void ballTick()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(QString, expected);
        fx->startGame(Rules::classicMode());
        PingBopple& f = fx->field();
        if (left < 0)
            left = f.Object(int(-left)).left() + 100;
        fx->placeBall(0, left, top, dx, dy);
        // Events from the countdown and serve are cleared, so only the single tick's events are
        // compared.
        heard.events.clear();
        fx->clock().advance(Rules::classicMode().tickInterval);
        const QStringList all = told();
        // value(0) gives an empty string when nothing was told, which is what the "in the open"
        // row expects.
        QCOMPARE(all.value(0), expected);
    }

    void ballsRebound()
    {
        Rules rules = Rules::party();
        // bounce is on and lastBall is 1, so only two balls take part. They start 200 apart and
        // move toward each other at 50 each. One tick brings them together, and the only event
        // told names ball 0.
        rules.bounce = true;
        rules.lastBall = 1;
        fx->startGame(rules);
        fx->placeBall(0, 2000, 1500, 50, 0);
        fx->placeBall(1, 2200, 1500, -50, 0);
        heard.events.clear();
        fx->clock().advance(rules.tickInterval);
        QCOMPARE(told(), QStringList{"balls 0"});
    }

    void gameEnd_data()
    {
        QTest::addColumn<int>("points1");
        QTest::addColumn<int>("points2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("player 1 wins") << 5 << 3 << "end 1";
        QTest::newRow("player 2 wins") << 3 << 5 << "end 2";
        QTest::newRow("tie") << 4 << 4 << "end 0";
    }
    void gameEnd()
    {
        QFETCH(int, points1);
        QFETCH(int, points2);
        QFETCH(QString, expected);
        // Each point must be told once per point scored, and the game end comes last with the
        // winner's number, or 0 for a tie.
        fx->finishGame(points1, points2);
        const QStringList all = told();
        QCOMPARE(all.filter(QStringLiteral("point 1")).size(), points1);
        QCOMPARE(all.filter(QStringLiteral("point 2")).size(), points2);
        QCOMPARE(all.last(), expected);
    }

    // A listener taken away hears nothing more.
    void removedListenerHearsNothing()
    {
        // The listener is removed before the game starts, so the countdown and serve events that
        // countdownThenServe shows are told reach no one.
        GameEvents::removeListener(&heard);
        fx->startGame(Rules::classicMode());
        QCOMPARE(told(), QStringList());
    }
};

QTEST_MAIN(TestGameEvents)
#include "tst_game_events.moc"

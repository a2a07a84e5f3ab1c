// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Games recorded as they are played, and played again from the record: the
// same match at every moment, the same end.

#include "game/ReplayPlayer.h"
#include "platform/Zoom.h"
#include "replay/FieldPicture.h"
#include "replay/RecentReplays.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"
#include "support/GameFixture.h"
#include "support/RandomGames.h"

#include <QTest>
#include <random>

namespace {

// The match of a replay at `position`, played there in one go from the start.
Match playedTo(const Replay& replay, std::int64_t position)
{
    Match match = replay::startOf(replay);
    match.advanceTo(replay.startAt() + position, replay.inputs);
    return match;
}

} // namespace

class TestReplay : public QObject {
    Q_OBJECT

private slots:
    void init() { replay::forgetRecent(); }

    // Games recorded as the drivers play them replay to their end, and a seek
    // to any moment, forwards or back, finds the match a plain run has there.
    void recordedGamesPlayOutAndSeek()
    {
        std::mt19937_64 random(24);
        for (int game = 0; game < 300; ++game) {
            const Replay replay = randomgames::recorded(game);
            QVERIFY2(replay.duration() > 0, qPrintable(QString::number(game)));
            QVERIFY2(replay::playsOut(replay), qPrintable(QString::number(game)));
            ReplayPlayer player(replay);
            for (int seek = 0; seek < 4; ++seek) {
                const auto at = std::int64_t(random() % std::uint64_t(replay.duration() + 1));
                player.seek(at);
                QCOMPARE(player.position(), at);
                QVERIFY2(player.match() == playedTo(replay, at),
                         qPrintable(QStringLiteral("game %1 at %2").arg(game).arg(at)));
            }
            player.seek(replay.duration() + 5000);
            QCOMPARE(player.position(), replay.duration());
            QCOMPARE(player.match().hash(), replay.result.finalHash);
        }
    }

    // A game of hours keeps its save points apart (a few MiB at most), and a
    // seek still finds the match a plain run has.
    void longGameSeeks()
    {
        Match match;
        match.random.seed(5);
        const GameSetup setup{.lastBall = 2,
                              .tickInterval = 100,
                              .regenPerTick = 1,
                              .regenInterval = 700,
                              .timeLimit = 6 * 3600};
        Replay replay = replay::beginning("test", setup, match, {});
        match.start(setup);
        Match::Events events;
        match.advanceTo(24 * 3600 * 1000, &events);
        QVERIFY(match.over);
        replay.result = replay::resultOf(match, events.back());
        QVERIFY(replay.duration() > 6 * 3600 * 1000);

        ReplayPlayer player(replay);
        for (std::int64_t at : {std::int64_t(0), std::int64_t(12345678), replay.duration() - 1}) {
            player.seek(at);
            QVERIFY(player.match() == playedTo(replay, at));
        }
    }

    // Playing on in small steps tells each event once, as the game did.
    void playingOnTellsTheGamesEvents()
    {
        const Replay replay = randomgames::recorded(2);
        Match::Events direct;
        Match match = replay::startOf(replay);
        match.advanceTo(replay.result.endAt, replay.inputs, &direct);

        ReplayPlayer player(replay);
        Match::Events stepped;
        for (std::int64_t at = 0; at <= replay.duration(); at += 16)
            player.playTo(at, &stepped);
        player.playTo(replay.duration(), &stepped);
        QCOMPARE(stepped.size(), direct.size());
        QCOMPARE(stepped.back().kind, GameEventKind::GameEnd);
    }

    // A record that was changed no longer plays out to its end.
    void changedRecordsDoNotPlayOut_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("an input's moment") << 0;
        QTest::newRow("an input's direction") << 1;
        QTest::newRow("an input dropped") << 2;
        QTest::newRow("the seed") << 3;
        QTest::newRow("the setup") << 4;
        QTest::newRow("the final score") << 5;
        QTest::newRow("the end moment") << 6;
    }
    void changedRecordsDoNotPlayOut()
    {
        QFETCH(int, change);
        Replay replay = randomgames::recorded(8);
        QVERIFY(replay::playsOut(replay));
        // A press that moves the paddle: in play, and held for a while.
        ReplayPlayer player(replay);
        auto press = replay.inputs.begin();
        for (; press != replay.inputs.end(); ++press) {
            if (press->input.kind != Match::Input::Press)
                continue;
            player.seek(press->at - replay.startAt());
            const auto next = std::find_if(press + 1, replay.inputs.end(), [&](const auto& later) {
                return later.input.player == press->input.player;
            });
            if (!player.match().paused && !player.match().countdownShown &&
                next != replay.inputs.end() && next->at - press->at > 300)
                break;
        }
        QVERIFY(press != replay.inputs.end());
        switch (change) {
        case 0:
            press->at += 1000;
            break;
        case 1:
            press->input.direction = press->input.direction == PaddleDirection::Left
                                         ? PaddleDirection::Right
                                         : PaddleDirection::Left;
            break;
        case 2:
            replay.inputs.erase(press);
            break;
        case 3:
            replay.before.random.seed(99);
            break;
        case 4:
            replay.setup.baseSpeed += 10;
            break;
        case 5:
            ++replay.result.score[0];
            break;
        case 6:
            replay.result.endAt -= 1;
            break;
        }
        QVERIFY(!replay::playsOut(replay));
    }

    // Games on the playfield are recorded from their start to their end,
    // keys, pause and the game before's leftovers included, and kept newest
    // first, ten at most.
    void fieldGamesAreRecordedAndKept()
    {
        GameFixture fx;
        for (int game = 0; game < 12; ++game) {
            fx.startGame(Rules::party());
            QVERIFY(fx.field().recording());
            fx.at(700 + game, [&] { fx.press(Qt::Key_Left); });
            fx.at(1900, [&] { fx.release(Qt::Key_Left); });
            fx.at(2000, [&] { fx.press(Qt::Key_A); });
            fx.at(2500, [&] { fx.press(Qt::Key_P); });
            fx.at(4100, [&] { fx.press(Qt::Key_P); });
            fx.at(9000 + 37 * game, [&] { fx.press(Qt::Key_Escape); });
            fx.clock().advance(10000);
            QVERIFY(fx.result().isVisible());
            QVERIFY(!fx.field().recording());

            const Replay& replay = *replay::recent().front();
            QVERIFY(replay::playsOut(replay));
            QCOMPARE(replay.inputs.size(), std::size_t(6));
            QCOMPARE(replay.inputs.back().input.kind, Match::Input::End);
            QCOMPARE(replay.result.score[0] + replay.result.score[1] > 0, true);
            QCOMPARE(fx.result().LabelScore.caption(), QStringLiteral("Player 1 %1 : %2 Player 2")
                                                           .arg(replay.result.score[0])
                                                           .arg(replay.result.score[1]));
        }
        QCOMPARE(replay::recent().size(), replay::recentCount);
        // Newest first: the last game ended latest.
        QVERIFY(replay::recent()[0]->result.endAt > replay::recent()[1]->result.endAt);
    }

    // The clock's end and a key pressed in the very millisecond of a tick.
    void fieldGameToTheClock()
    {
        GameFixture fx;
        fx.startGame(Rules::party());
        for (int i = 0; i < 40; ++i) {
            // Right on a paddle tick's moment, and between; each press and
            // release changes what is held, so each is an input.
            fx.at(1000 + 50 * i + (i % 2) * 25, [&] { fx.press(Qt::Key_Right); });
            fx.at(1020 + 50 * i + (i % 2) * 25, [&] { fx.release(Qt::Key_Right); });
        }
        fx.clock().advance(62000);
        QVERIFY(fx.result().isVisible());
        QCOMPARE(replay::recent().size(), std::size_t(1));
        const Replay& replay = *replay::recent().front();
        QCOMPARE(replay.inputs.size(), std::size_t(80));
        QVERIFY(replay::playsOut(replay));
        QVERIFY(std::any_of(replay.inputs.begin(), replay.inputs.end(),
                            [](const Match::TimedInput& input) { return input.afterTimers; }));
    }

    // The picture of a match is the playfield's own drawing of it, pixel for
    // pixel, at every zoom and in both colour schemes.
    void pictureIsTheFieldsDrawing_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("highContrast");
        QTest::newRow("100 %") << 100 << false;
        QTest::newRow("150 %, high contrast") << 150 << true;
        QTest::newRow("200 %") << 200 << false;
    }
    void pictureIsTheFieldsDrawing()
    {
        QFETCH(int, zoom);
        QFETCH(bool, highContrast);
        GameFixture fx;
        platform::setZoomPercent(zoom);
        fx.field().setHighContrast(highContrast);
        fx.startGame(Rules::party());
        fx.press(Qt::Key_Left);
        fx.clock().advance(7777);
        FieldPicture picture;
        picture.setHighContrast(highContrast);
        picture.show(fx.match());
        const QImage shown = fx.field().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = picture.image(zoom);
        platform::setZoomPercent(100);
        QCOMPARE(drawn.size(), shown.size());
        QVERIFY(drawn == shown);
    }
};

QTEST_MAIN(TestReplay)
#include "tst_replay.moc"

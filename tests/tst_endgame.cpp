// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

// The game clock, the end of a game and the result window.
class TestEndGame : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    // The result window being visible is how these tests tell that a game has ended.
    bool resultShown() { return fx->result().isVisible(); }

private slots:
    void init()
    {
        // Each test gets a new GameFixture, so the clock, scores and windows start fresh. The
        // field pointer taken next is only valid until cleanup resets the fixture.
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
    }
    void cleanup() { fx.reset(); }

    // The label counts down one per second and reads 0 at 60000 ms, yet the game goes on. The 999
    // ms step shows the end does not come early, and the last 1 ms shows it comes at exactly 61000
    // ms, one tick later, with the label at -1.
    void clockEndsOnThe61stTick()
    {
        fx->startGame(Rules::party());
        fx->clock().advance(60000);
        QCOMPARE(f->TimeLabel.caption(), QString("0"));
        QVERIFY(!resultShown());
        fx->clock().advance(999);
        QVERIFY(!resultShown());
        fx->clock().advance(1);
        QVERIFY(resultShown());
        QVERIFY(!f->isVisible());
        QCOMPARE(f->TimeLabel.caption(), QString("-1"));
    }

    void escapeEndsAtOnce()
    {
        fx->startGame(Rules::party());
        // 12345 ms holds 12 whole seconds, so the label has stepped from 60 to 48. Escape ends the
        // game without a further tick, leaving 48 shown.
        fx->clock().advance(12345);
        fx->press(Qt::Key_Escape);
        QVERIFY(resultShown());
        QVERIFY(!f->isVisible());
        QCOMPARE(f->TimeLabel.caption(), QString("48"));
    }

    void escapeDuringCountdownEndsOnce()
    {
        int shown = 0;
        // The press is scheduled on the manual clock before the game starts, so it lands 1500 ms
        // in, during the countdown.
        fx->at(1500, [&] { fx->press(Qt::Key_Escape); });
        fx->startGame(Rules::party()); // returns as soon as the game has ended
        QCOMPARE(fx->clock().now(), 1500);
        QVERIFY(resultShown());
        QVERIFY(!f->LabelTime.isVisible());
        fx->result().Hide();
        // After the result is hidden, 100 more seconds pass, and each second the test checks
        // whether the result came back. A countdown or game timer left running would reopen it, so
        // the count must stay 0.
        for (int n = 0; n < 100; ++n) {
            fx->clock().advance(1000);
            shown += resultShown();
        }
        QCOMPARE(shown, 0);
        // No ball is in play and no field timer runs, so the interrupted countdown never went on
        // to serve.
        QCOMPARE(fx->ballsInPlay(), 0);
        QVERIFY(!fx->fieldTimersRunning());
    }

    void endGameResetsForTheNextGame()
    {
        fx->startGame(Rules::party());
        fx->game().Score(1) = 3;
        fx->game().Score(2) = 1;
        fx->field().edit([](Match& m) { m.shownScore(1) = 3; }); // the label shows 3
        fx->press(Qt::Key_Right);                                // still held when the game ends
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 900; });
        fx->field().play({Match::Input::End});

        QCOMPARE(fx->result().Label1.caption(), QString("Player 1 Wins!"));
        // Each of the five numbered timers must be left with interval 0.
        for (auto timer : {MatchTimers::Timer1, MatchTimers::Timer2, MatchTimers::Timer3,
                           MatchTimers::Timer4, MatchTimers::Timer5})
            QCOMPARE(fx->match().timer(timer).interval, 0L);
        QVERIFY(!fx->match().timer(MatchTimers::Timer1).isEnabled() &&
                !fx->match().timer(MatchTimers::Timer2).isEnabled()); // both paddles stop
        // WaitTimer is the one timer checked to keep a nonzero interval, 1000 ms.
        QCOMPARE(fx->match().timer(MatchTimers::WaitTimer).interval, 1000L);
        QCOMPARE(int(fx->game().Score(1)), 0);
        QCOMPARE(int(fx->game().Score(2)), 0);
        QCOMPARE(f->PlayerLabel(1).caption(), QString("3")); // until the next round
        QCOMPARE(f->Object(1).left(), 2040.0);
        QCOMPARE(f->Object(2).left(), 2040.0);
        // Ball 5's position is read, then 10 s pass; an equal value shows no timer still moves it.
        const double ballLeft = f->Ball(5).left();
        fx->clock().advance(10000);
        QCOMPARE(f->Ball(5).left(), ballLeft); // nothing moves after the end
    }

    // A paddle moves only while its key is held on the playfield. A key still
    // down when the game ends is released on the result window; the next
    // game must not start with that paddle driving itself.
    void heldKeyDoesNotCarryIntoTheNextGame_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("paddle");
        QTest::addColumn<bool>("byEsc");
        // The rows pair keys of both paddles with both ways a game ends, Escape and the clock
        // running out.
        QTest::newRow("Left, Esc") << int(Qt::Key_Left) << 1 << true;
        QTest::newRow("Right, clock") << int(Qt::Key_Right) << 1 << false;
        QTest::newRow("A, clock") << int(Qt::Key_A) << 2 << false;
        QTest::newRow("S, Esc") << int(Qt::Key_S) << 2 << true;
    }
    void heldKeyDoesNotCarryIntoTheNextGame()
    {
        QFETCH(int, key);
        QFETCH(int, paddle);
        QFETCH(bool, byEsc);
        fx->startGame(Rules::party());
        fx->press(key);
        if (byEsc)
            fx->press(Qt::Key_Escape);
        else
            fx->clock().advance(61000);
        QVERIFY(fx->result().isVisible());
        // The release goes to the result window, not the field, as it does when the player lets go
        // after the result has appeared.
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&fx->result(), &release);

        fx->result().Hide();
        QList<double> seen; // through the countdown and on after it
        for (int ms : {100, 2900, 4000})
            fx->at(ms, [&, paddle] { seen << f->Object(paddle).left(); });
        fx->startGame(Rules::party());
        fx->clock().advance(1500);
        // All three samples must equal 2040, so the paddle never moved in the new game.
        QCOMPARE(seen, QList<double>(3, 2040));
    }

    // The same when another window takes the keyboard during play: the key's
    // release goes there, and the paddle stops.
    void paddleStopsWhenTheFieldLosesTheKeyboard()
    {
        fx->startGame(Rules::party());
        f->activateWindow();
        // Waiting until the field is really active makes the later switch to the other window a
        // real loss of the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(f));
        fx->press(Qt::Key_S);
        fx->clock().advance(100);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // The position is read after the other window is active; 1000 ms later it must be the
        // same, though no key release was ever sent to the field.
        const double left = f->Object(2).left();
        fx->clock().advance(1000);
        QCOMPARE(f->Object(2).left(), left);
    }

    void resultText_data()
    {
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<QString>("text");
        QTest::newRow("3:1") << 3 << 1 << "Player 1 Wins!";
        QTest::newRow("1:3") << 1 << 3 << "Player 2 Wins!";
        // The tie text starts with three spaces and is compared exactly.
        QTest::newRow("2:2") << 2 << 2 << "   Tie Game!";
        QTest::newRow("0:0") << 0 << 0 << "   Tie Game!";
    }
    void resultText()
    {
        QFETCH(int, score1);
        QFETCH(int, score2);
        QFETCH(QString, text);
        // The scores are set directly and End is played on a field where no game was started.
        fx->game().Score(1) = GameState::Integer(score1);
        fx->game().Score(2) = GameState::Integer(score2);
        fx->field().play({Match::Input::End});
        QCOMPARE(fx->result().Label1.caption(), text);
    }

    void resultWindow()
    {
        WinForm& w = fx->result();
        QCOMPARE(w.windowTitle(), QString("Vurod Bopple"));
        QCOMPARE(w.size(), QSize(312, 198)); // with the Watch Replay row under the buttons
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(w.Command1->text(), QString("Play Again!"));
        QCOMPARE(w.Command2->text(), QString("Exit"));
        // The buttons' positions and sizes are compared in exact pixels.
        QCOMPARE(w.Command1->geometry(), QRect(24, 80, 105, 41));
        QCOMPARE(w.Command2->geometry(), QRect(168, 80, 105, 41));
        QVERIFY(!w.Command1->isDefault() && !w.Command2->isDefault());
        fx->field().play({Match::Input::End});
        // Once the game has ended, keyboard focus is on Play Again!.
        QCOMPARE(w.focusWidget(), w.Command1);
        const QImage image = w.grab().toImage();
        int white = 0; // the result text is drawn, white on black
        // Pixels with lightness over 200 are counted in x 48..256, y 16..56. More than 100 of them
        // shows the result text was drawn in that area.
        for (int y = 16; y < 57; ++y)
            for (int x = 48; x < 257; ++x)
                white += image.pixelColor(x, y).lightness() > 200;
        QVERIFY(white > 100);
    }

    void resultButtonsCloseTheResult()
    {
        fx->field().play({Match::Input::End});
        // Play Again! and Exit each hide the result without ending the program. Only closing the
        // result window itself makes platform::hasEnded true.
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton);
        QVERIFY(!resultShown());
        fx->field().play({Match::Input::End});
        QTest::mouseClick(fx->result().Command2, Qt::LeftButton);
        QVERIFY(!resultShown());
        QVERIFY(!platform::hasEnded());
        fx->result().close();
        QVERIFY(platform::hasEnded());
    }

    // A whole game on the manual clock: 3 s countdown, 61 clock ticks, 1280
    // ball ticks, regeneration every 3 s.
    void wholeGameInVirtualTime()
    {
        QElapsedTimer real;
        real.start();
        // Seeding with 3 fixes the serves, so each run plays the same game.
        fx->match().random.seed(3);
        fx->startGame(Rules::party());
        // advanceUntil stops when the result shows or after 70000 ms, and reports whether the
        // condition was met.
        const bool ended = fx->clock().advanceUntil([&] { return resultShown(); }, 70000);
        const double ms = real.nsecsElapsed() / 1e6;
        QVERIFY(ended);
        // 3000 ms of countdown plus 61000 ms of game clock.
        QCOMPARE(fx->clock().now(), 3000 + 61000);
        // A whole game must take under a second of real time, which shows the manual clock does
        // not wait on real timers.
        QVERIFY2(ms < 1000, qPrintable(QString("%1 ms").arg(ms)));
        qInfo("A whole 61-second Party game took %.2f ms of real time", ms);
    }
};

QTEST_MAIN(TestEndGame)
#include "tst_endgame.moc"

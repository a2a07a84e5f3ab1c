// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "input/Drivers.h"
#include "platform/Runtime.h"
#include "replay/RecentReplays.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The Custom Rules dialog as a player fills it in.
class TestCustom : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // Drives the Custom Rules dialog through mouse clicks and keystrokes, on a new GameFixture for
    // each test function and data row. It checks what OK writes into the game state, which windows
    // are left visible, which messages are recorded, and how the match timers run afterwards. The
    // private helpers open the dialog from the modes screen or after a finished 3-to-1 game,
    // retype a box, and press OK and then wait out any countdown. Rejected entries must leave the
    // earlier state unchanged and start nothing; accepted ones must start the game. Several tests
    // edit the match and advance the fixture clock to watch timer effects.
    Form1& openDialog()
    {
        fx->goToModes();
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        return Forms::form1();
    }

    // The dialog as it opens after a Party game that ended 3 to 1, through
    // Play Again! and Custom Rules.
    Form1& openDialogAfterAGame()
    {
        fx->finishGame(3, 1);
        // Command1 of the result window is Play Again!, and Label5 of the modes screen opens
        // Custom Rules.
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton);
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        return Forms::form1();
    }

    // Selecting all and pressing Backspace clears the box through key events, so empty text leaves
    // it empty; the new text is then typed key by key as a player would.
    static void type(QLineEdit* box, const QString& text)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    // OK, and the countdown of the game it starts, if any.
    void ok()
    {
        QTest::mouseClick(Forms::form1().Command1, Qt::LeftButton);
        fx->waitOutCountdown();
    }

private slots:
    // Each test function and each data row gets its own fixture, so no game state carries over.
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    void layoutAndFocus()
    {
        Form1& d = openDialog();
        QCOMPARE(d.windowTitle(), QString("Custom Rules"));
        QCOMPARE(d.size(), QSize(211, 239));
        QCOMPARE(d.focusWidget(), d.Text1);
        QVERIFY(d.Option2->isChecked());
        QCOMPARE(int(d.tickInterval()), 50);
        QCOMPARE(d.Text2->text(), QString("60"));
        QCOMPARE(d.Text3->text(), QString("10"));
        QCOMPARE(d.Text4->text(), QString("1"));
        QVERIFY(!d.Check1->isChecked() && !d.Check3->isChecked());
        // The Tab order, pressed as a player does: tst_keyboard.
        QVERIFY(!d.Command1->isDefault() && !d.Command2->isDefault());
    }

    // lastBall is the index of the last ball, the typed count less one, so 13 balls give 12;
    // timeLimit is in seconds and regenInterval in milliseconds, 0 when regeneration is off. The
    // three ints are checked only for rows whose message is empty.
    void entries_data()
    {
        QTest::addColumn<QString>("balls");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("regenerate");
        QTest::addColumn<QString>("regenTime");
        QTest::addColumn<QString>("regenCount");
        QTest::addColumn<QString>("message"); // empty: the game starts
        QTest::addColumn<int>("lastBall");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<int>("regenInterval");

        const QString range = "Number of balls is too high or too low";
        const QString fill = "You must fill out everything";
        QTest::newRow("13 balls") << "13"
                                  << "60" << false << "10"
                                  << "1"
                                  << "" << 12 << 60 << 0;
        QTest::newRow("one ball") << "1"
                                  << "60" << false << "10"
                                  << "1"
                                  << "" << 0 << 60 << 0;
        // 1.5 less one is 0.5, which rounds to the even 0, so one ball.
        QTest::newRow("1.5 balls is one") << "1.5"
                                          << "60" << false << "10"
                                          << "1"
                                          << "" << 0 << 60 << 0;
        // n - 1 rounds to the nearest whole number, halves to even.
        QTest::newRow("2.5 balls is three") << "2.5"
                                            << "60" << false << "10"
                                            << "1"
                                            << "" << 2 << 60 << 0;
        QTest::newRow("2.7 balls is three") << "2.7"
                                            << "60" << false << "10"
                                            << "1"
                                            << "" << 2 << 60 << 0;
        // 3.5 less one is 2.5, a half, which rounds to the even 2: three balls, the same as 2.5
        // and 2.7.
        QTest::newRow("3.5 balls is three") << "3.5"
                                            << "60" << false << "10"
                                            << "1"
                                            << "" << 2 << 60 << 0;
        QTest::newRow("12.9 balls is thirteen") << "12.9"
                                                << "60" << false << "10"
                                                << "1"
                                                << "" << 12 << 60 << 0;
        // The range is checked on the number as typed: 13.5 is refused although 12.5 would round
        // to 12, and 0.9 is refused although -0.1 would round to 0.
        QTest::newRow("13.5 balls") << "13.5"
                                    << "60" << false << "10"
                                    << "1" << range << 0 << 0 << 0;
        QTest::newRow("0.9 balls") << "0.9"
                                   << "60" << false << "10"
                                   << "1" << range << 0 << 0 << 0;
        // The number of balls is checked before any other entry is read.
        QTest::newRow("20 balls, letters for time") << "20"
                                                    << "abc" << false << "10"
                                                    << "1" << range << 0 << 0 << 0;
        // Even with a time past the integer range and a regeneration time and count that would
        // fail, a count below one gives only the range message.
        QTest::newRow("0.5 balls, every other entry bad") << "0.5"
                                                          << "40000" << true << "70"
                                                          << "x" << range << 0 << 0 << 0;
        // An empty ball box gives the fixed fill-out message, while text that is no number gives
        // the run-time Type mismatch.
        QTest::newRow("no balls") << ""
                                  << "60" << false << "10"
                                  << "1" << fill << 0 << 0 << 0;
        QTest::newRow("letters for balls") << "many"
                                           << "60" << false << "10"
                                           << "1"
                                           << "Type mismatch" << 0 << 0 << 0;
        // An empty time box stands for 60 seconds, unlike the regeneration boxes below, where
        // empty text is a Type mismatch.
        QTest::newRow("empty time is 60") << "4"
                                          << "" << false << "10"
                                          << "1"
                                          << "" << 3 << 60 << 0;
        QTest::newRow("time rounds half to even") << "4"
                                                  << "90.5" << false << "10"
                                                  << "1"
                                                  << "" << 3 << 90 << 0;
        // 40000 is past 32767, the top of the integer range, so it is an Overflow.
        QTest::newRow("time too large") << "4"
                                        << "40000" << false << "10"
                                        << "1"
                                        << "Overflow" << 0 << 0 << 0;
        // 0.5 s becomes a 500 ms interval on Timer4.
        QTest::newRow("half a second regeneration") << "4"
                                                    << "60" << true << "0.5"
                                                    << "2"
                                                    << "" << 3 << 60 << 500;
        // 70 s would be a 70000 ms timer interval, which is refused with Invalid property value.
        QTest::newRow("regeneration beyond a timer") << "4"
                                                     << "60" << true << "70"
                                                     << "1"
                                                     << "Invalid property value" << 0 << 0 << 0;
        // The regeneration time is read only when Check1 is ticked, so x passes here; the count
        // box is read either way, as the last row shows.
        QTest::newRow("regeneration time ignored when off") << "4"
                                                            << "60" << false << "x"
                                                            << "1"
                                                            << "" << 3 << 60 << 0;
        QTest::newRow("empty regeneration time") << "4"
                                                 << "60" << true << ""
                                                 << "1"
                                                 << "Type mismatch" << 0 << 0 << 0;
        QTest::newRow("empty balls regenerated") << "4"
                                                 << "60" << false << "10"
                                                 << ""
                                                 << "Type mismatch" << 0 << 0 << 0;
    }
    void entries()
    {
        QFETCH(QString, balls);
        QFETCH(QString, time);
        QFETCH(bool, regenerate);
        QFETCH(QString, regenTime);
        QFETCH(QString, regenCount);
        QFETCH(QString, message);
        QFETCH(int, lastBall);
        QFETCH(int, timeLimit);
        QFETCH(int, regenInterval);

        Form1& d = openDialog();
        type(d.Text1, balls);
        type(d.Text2, time);
        type(d.Text3, regenTime);
        type(d.Text4, regenCount);
        d.Check1->setChecked(regenerate);
        // Copied before OK so a rejected entry can be shown to have written nothing.
        const GameState before = fx->game();
        ok();

        // takeMessages drains what the platform recorded, so the comparison sees only this row's
        // messages.
        const QStringList shown = platform::takeMessages();
        if (message.isEmpty()) {
            QCOMPARE(shown, QStringList{});
            QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
            QCOMPARE(int(fx->game().LastBall), lastBall);
            QCOMPARE(int(fx->game().TimeLimit), timeLimit);
            // Timer4 carries regeneration; its interval stays 0 when Check1 was clear.
            QCOMPARE(fx->match().timer(MatchTimers::Timer4).interval, long(regenInterval));
            // Every accepted row expects the same base speed 0, paddle step 170 and random speed,
            // whatever was typed.
            QCOMPARE(int(fx->game().BaseSpeed), 0);
            QCOMPARE(int(fx->game().PaddleStep), 170);
            QVERIFY(fx->game().RandomSpeed);
            return;
        }
        QCOMPARE(shown, QStringList{message});
        // Nothing written, nothing started.
        QCOMPARE(int(fx->game().LastBall), int(before.LastBall));
        QCOMPARE(int(fx->game().TimeLimit), int(before.TimeLimit));
        QCOMPARE(int(fx->game().RegenPerTick), int(before.RegenPerTick));
        QCOMPARE(fx->game().RandomSpeed, before.RandomSpeed);
        QVERIFY(!fx->fieldTimersRunning());
        // Fixed messages keep the dialog open; run-time errors go back to the modes.
        const bool fixed = message == "Number of balls is too high or too low" ||
                           message == "You must fill out everything";
        QCOMPARE(fx->visibleWindows(), QStringList{fixed ? "Form1" : "MainScreen"});
    }

    // A time limit of zero or less still starts the game, which then ends on the first clock
    // second after the countdown and shows the win window.
    void timeLimitZeroOrLessEndsOnTheFirstTick_data()
    {
        QTest::addColumn<QString>("time");
        QTest::newRow("0") << "0";
        QTest::newRow("-5") << "-5";
        QTest::newRow("lowest") << "-32768";
    }
    void timeLimitZeroOrLessEndsOnTheFirstTick()
    {
        QFETCH(QString, time);
        Form1& d = openDialog();
        type(d.Text1, "3");
        type(d.Text2, time);
        ok();
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        // ok() has already waited out the countdown, so this second is the first of play.
        fx->clock().advance(1000);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
    }

    // The clock counts during the countdown: at 2.5 s two seconds are gone, so 30 shows 28, and
    // once the countdown is waited out it shows 27.
    void positiveTimeLimitRunsTheClockDuringTheCountdown()
    {
        Form1& d = openDialog();
        type(d.Text1, "3");
        type(d.Text2, "30");
        QString during;
        fx->at(2500, [&] { during = fx->field().TimeLabel.caption(); });
        ok();
        QCOMPARE(during, QString("28"));
        QCOMPARE(fx->field().TimeLabel.caption(), QString("27"));
    }

    void speedOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("tick");
        QTest::newRow("Slow") << 1 << 100;
        QTest::newRow("Medium") << 2 << 50;
        QTest::newRow("Fast") << 3 << 30;
    }
    // Each speed option sets one tick shared by Timer1, Timer2 and Timer3: Slow 100 ms, Medium 50,
    // Fast 30.
    void speedOptions()
    {
        QFETCH(int, option);
        QFETCH(int, tick);
        Form1& d = openDialog();
        QRadioButton* options[] = {d.Option1, d.Option2, d.Option3};
        if (option == 2)
            QTest::mouseClick(d.Option1, Qt::LeftButton); // away first, so Medium is a real click
        QTest::mouseClick(options[option - 1], Qt::LeftButton);
        type(d.Text1, "2");
        ok();
        QCOMPARE(fx->match().timer(MatchTimers::Timer3).interval, long(tick));
        QCOMPARE(fx->match().timer(MatchTimers::Timer1).interval, long(tick));
        QCOMPARE(fx->match().timer(MatchTimers::Timer2).interval, long(tick));
    }

    // The game that ended left both paddle timers at interval 0.
    void bothPaddlesMoveAfterAnEarlierGame()
    {
        Form1& d = openDialogAfterAGame();
        type(d.Text1, "1");
        ok();
        PingBopple& f = fx->field();
        fx->press(Qt::Key_Left);
        fx->press(Qt::Key_S);
        fx->clock().advance(100); // Medium: two paddle ticks of 170
        // Both paddles start at 2040 and each moves 2 × 170 = 340, player one to the left and
        // player two to the right.
        QCOMPARE(f.Object(1).left(), 2040.0 - 340);
        QCOMPARE(f.Object(2).left(), 2040.0 + 340);
    }

    // Party regenerates seven balls a tick; the dialog's "Balls regenerated"
    // replaces that.
    void ballsRegeneratedPerTick()
    {
        Form1& d = openDialogAfterAGame();
        type(d.Text1, "5");
        d.Check1->setChecked(true);
        type(d.Text3, "1");
        type(d.Text4, "2");
        ok();
        QCOMPARE(int(fx->game().RegenPerTick), 2);
        fx->field().edit([](Match& m) { // balls stay where they were served
            m.timers.setInterval(MatchTimers::Timer3, 0);
            for (Match::Ball& ball : m.balls)
                ball.visible = false;
        });
        // RegenCount is cleared and Timer3 stopped with every ball hidden, so only regeneration
        // puts balls in play: two after the first second, four after the next.
        fx->game().RegenCount = 0;
        fx->clock().advance(1000);
        QCOMPARE(fx->ballsInPlay(), 2);
        fx->clock().advance(1000);
        QCOMPARE(fx->ballsInPlay(), 4);
    }

    // Like a preset, OK shows the new game's scores before its countdown,
    // not the last game's.
    void scoreLabelsResetBeforeTheCountdown()
    {
        Form1& d = openDialogAfterAGame();
        PingBopple& f = fx->field();
        // The finished game's 3:1 is still on the field when the dialog opens; by 1.5 s into the
        // new countdown both labels read 0.
        QCOMPARE(f.PlayerLabel(1).caption() + ":" + f.PlayerLabel(2).caption(), QString("3:1"));
        type(d.Text1, "3");
        QString during;
        fx->at(1500,
               [&] { during = f.PlayerLabel(1).caption() + ":" + f.PlayerLabel(2).caption(); });
        ok();
        QCOMPARE(during, QString("0:0"));
        QCOMPARE(f.PlayerLabel(1).caption() + ":" + f.PlayerLabel(2).caption(), QString("0:0"));
    }

    // A click on a speed option while the dialog's own game counts down
    // chooses the next game's speed: the game already started plays on as it
    // would have without it, and its replay plays out. With two computer
    // players, who judge their reaction by the game's tick.
    void speedClickDuringTheCountdown_data()
    {
        QTest::addColumn<int>("option"); // clicked 1.5 s into the countdown of a Fast game
        QTest::addColumn<bool>("computers");
        QTest::addColumn<int>("nextTick"); // the next Custom game's
        QTest::newRow("Slow, nobody at the keys") << 1 << false << 100;
        QTest::newRow("Slow, two computers") << 1 << true << 100;
        QTest::newRow("Medium, two computers") << 2 << true << 50;
        QTest::newRow("Fast again, two computers") << 3 << true << 30;
    }
    void speedClickDuringTheCountdown()
    {
        QFETCH(int, option);
        QFETCH(bool, computers);
        QFETCH(int, nextTick);
        // A 20 s game of three balls, Fast; the click, if any, at 1.5 s.
        const auto play = [&](int click) {
            fx.reset(); // one fixture at a time
            fx = std::make_unique<GameFixture>();
            replay::forgetRecent();
            if (computers) {
                input::Players players;
                players.drivers = {input::Driver::computer(input::Level::Hard),
                                   input::Driver::computer(input::Level::Normal)};
                input::setPlayers(fx->field(), players);
                input::seedComputers(11);
            }
            fx->match().random.seed(11);
            Form1& d = openDialog();
            QTest::mouseClick(d.Option3, Qt::LeftButton);
            type(d.Text1, "3");
            type(d.Text2, "20");
            QRadioButton* options[] = {d.Option1, d.Option2, d.Option3};
            if (click)
                fx->at(1500, [&d, &options, click] {
                    QVERIFY(d.isVisible());
                    QTest::mouseClick(options[click - 1], Qt::LeftButton);
                });
            ok();
            // The 20 s game ends well within the 60000 ms cap; the run returns the newest recent
            // replay, or an empty Replay if there is none.
            fx->clock().advanceUntil([&] { return fx->result().isVisible(); }, 60000);
            return replay::recent().empty() ? Replay() : *replay::recent().front();
        };
        const Replay plain = play(0);
        QVERIFY(replay::playsOut(plain));
        QCOMPARE(plain.setup.tickInterval, 30);
        const Replay clicked = play(option);
        // The clicked run still records the Fast tick of 30 and must match the plain run input for
        // input, in score and in final hash.
        QCOMPARE(clicked.setup.tickInterval, 30);
        QVERIFY2(replay::playsOut(clicked), "the replay does not play out");
        QVERIFY2(clicked.inputs == plain.inputs, "the computers played another game");
        QCOMPARE(clicked.result.score, plain.result.score);
        QCOMPARE(clicked.result.finalHash, plain.result.finalHash);

        // The click chose the next game's speed.
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton); // Play Again!
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        Form1& d = Forms::form1();
        // The dialog reopened after Play Again! shows the option clicked during the countdown, and
        // OK now uses that option's tick.
        QVERIFY(
            (std::array{d.Option1, d.Option2, d.Option3})[std::size_t(option - 1)]->isChecked());
        ok();
        QCOMPARE(fx->match().timer(MatchTimers::Timer3).interval, long(nextTick));
        QCOMPARE(int(fx->game().TickInterval), nextTick);
    }

    // Choosing Fast and then cancelling leaves Fast checked, but the Party preset played in
    // between sets a 50 ms tick that the next Custom game keeps.
    void presetInBetweenLeavesItsTick()
    {
        Form1& d = openDialog();
        QTest::mouseClick(d.Option3, Qt::LeftButton); // Fast: 30
        QTest::mouseClick(d.Command2, Qt::LeftButton);
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(83, 110)); // Party: 50
        fx->press(Qt::Key_Escape);
        QTest::mouseClick(fx->result().Command1, Qt::LeftButton); // Play Again!
        QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
        QVERIFY(d.Option3->isChecked());
        type(d.Text1, "2");
        ok();
        QCOMPARE(fx->match().timer(MatchTimers::Timer3).interval, 50L);
    }

    // The Bounce preset turns bouncing on; the Custom game that follows must turn it off.
    void bounceThenCustomWithoutBouncing()
    {
        fx->goToModes();
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(243, 110)); // Bounce
        QVERIFY(fx->game().BallsBounce);
        fx->press(Qt::Key_Escape);
        fx->result().Hide();
        Form1& d = openDialog();
        type(d.Text1, "4");
        ok();
        QVERIFY(!fx->game().BallsBounce);
    }

    // After a Classic game, Custom clears ClassicMode; with Timer3 stopped and ball 0 lost,
    // regeneration brings it back within a second and no countdown time label appears.
    void classicThenCustomDoesNotRestartRounds()
    {
        fx->goToModes();
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(83, 38)); // Classic
        fx->press(Qt::Key_Escape);
        fx->result().Hide();
        fx->game().RegenCount = 0;
        Form1& d = openDialog();
        type(d.Text1, "2");
        d.Check1->setChecked(true);
        type(d.Text3, "1");
        ok();
        QVERIFY(!fx->game().ClassicMode);
        fx->field().edit([&](Match& m) { m.timers.setInterval(MatchTimers::Timer3, 0); });
        fx->field().edit([&](Match& m) {
            m.balls[std::size_t(0)].visible = false;
        }); // ball 0 lost: it comes back, no countdown
        fx->clock().advance(1000);
        QVERIFY(fx->field().Ball(0).isVisible());
        QVERIFY(!fx->field().LabelTime.isVisible());
    }

    // An error after a finished game must not wake the old game up.
    void noPhantomGameAfterAnError()
    {
        // A finished three-ball game, then an entry refused at OK: the message is shown, no field
        // timer runs, and two minutes later the modes screen is still the only window.
        Form1& d = openDialog();
        type(d.Text1, "3");
        ok();
        fx->press(Qt::Key_Escape);
        fx->result().Hide();
        openDialog();
        type(d.Text1, "3");
        d.Check1->setChecked(true);
        type(d.Text3, "70");
        ok();
        QCOMPARE(platform::takeMessages(), QStringList{"Invalid property value"});
        QVERIFY(!fx->fieldTimersRunning());
        fx->clock().advance(120000);
        QCOMPARE(fx->visibleWindows(), QStringList{"MainScreen"});
    }
};

// QTEST_MAIN creates the application object that the dialog and game windows need.
QTEST_MAIN(TestCustom)
#include "tst_custom.moc"

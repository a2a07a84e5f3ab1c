// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"

#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <map>

namespace {

// One tick of a playfield timer and what the field looked like after it.
struct Tick {
    QString timer;
    qint64 at;
    QString state;
};

QString stateOf(const Match& m)
{
    const GameState& g = m.record;
    QString s;
    for (int i = 0; i <= 12; ++i) {
        const Match::Ball& ball = m.balls[std::size_t(i)];
        if (ball.visible)
            s += QString("b%1 %2,%3 ").arg(i).arg(ball.left).arg(ball.top);
    }
    s += QString("paddles %1,%2 score %3:%4 time %5")
             .arg(m.paddleLeft[1])
             .arg(m.paddleLeft[2])
             .arg(g.Score(1))
             .arg(g.Score(2))
             .arg(g.TimeLeft);
    if (m.countdownShown)
        s += QString(" digit %1").arg(g.Countdown);
    return s;
}

QStringList format(const QList<Tick>& ticks)
{
    QStringList lines;
    for (const Tick& t : ticks)
        lines << QString("%1@%2 %3").arg(t.timer).arg(t.at).arg(t.state);
    return lines;
}

// A key pressed and released at once.
void press(GameFixture& fx, int key)
{
    fx.press(key);
    fx.release(key);
}

// A game with nothing pressed but what a row of the phase table asks for.
struct Scenario {
    Rules rules;
    qint64 loseBall0At = -1; // sends ball 0 out past the top paddle then
    qint64 holdLeftAt = -1;  // presses Left then and holds it
    qint64 pauseAt = -1;
    qint64 pauseFor = 0;
    int key = Qt::Key_P;
};

struct Run {
    QList<Tick> ticks;
    bool pausedInCountdown = false;
};

// Plays the scenario on a match of its own until runFor ms of virtual time
// have passed, logging every tick of the six timers.
Run play(const Scenario& s, qint64 runFor)
{
    static const char* const names[] = {"Timer1", "Timer2", "Timer3",
                                        "Timer4", "Timer5", "WaitTimer"};
    Run run;
    Match m;
    m.random.seed(7); // the same serves in every run
    m.start(s.rules.setup());

    // What the scenario does, at its moments (each before the timers due then).
    std::multimap<qint64, std::function<void()>> actions;
    if (s.loseBall0At >= 0)
        actions.insert({s.loseBall0At, [&m] {
                            m.balls[0] = {2000, -250, true};
                            m.record.BallDX(0) = 0;
                            m.record.BallDY(0) = -100;
                        }});
    if (s.holdLeftAt >= 0)
        actions.insert({s.holdLeftAt, [&m] {
                            m.apply({Match::Input::Press, 1, PaddleDirection::Left});
                        }});
    if (s.pauseFor > 0) {
        actions.insert({s.pauseAt, [&m, &run] {
                            run.pausedInCountdown = m.countdownShown;
                            m.apply({Match::Input::Pause});
                        }});
        actions.insert({s.pauseAt + s.pauseFor, [&m] { m.apply({Match::Input::Pause}); }});
    }
    for (;;) {
        const auto due = m.nextDue();
        const qint64 act = actions.empty() ? runFor + 1 : actions.begin()->first;
        if (act <= runFor && (!due || act <= *due)) {
            m.advanceBefore(act);
            actions.begin()->second();
            actions.erase(actions.begin());
        } else if (const auto fired = m.step(runFor)) {
            run.ticks << Tick{names[*fired], m.now(), stateOf(m)};
        } else {
            break;
        }
    }
    return run;
}

} // namespace

Q_DECLARE_METATYPE(Scenario)

// P and Pause on the playfield, and the pause that focus loss brings.
class TestPause : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
    }
    void cleanup() { fx.reset(); }

    // A paused game takes up exactly where it stood: every tick after the
    // pause comes as much later as the pause lasted, the field the same.
    void pauseKeepsEveryPhase_data()
    {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<bool>("inCountdown");
        const Rules party = Rules::party();
        // Party: digits at 1000, 2000, 3000; ball ticks on multiples of 50;
        // the clock from 3000 on whole seconds, regeneration every 3000 after it.
        QTest::newRow("countdown, just begun") << Scenario{party, -1, -1, 1, 500} << true;
        QTest::newRow("countdown, 1 ms before a digit, Pause key")
            << Scenario{party, -1, -1, 999, 2500, Qt::Key_Pause} << true;
        QTest::newRow("countdown, 1 ms after a digit") << Scenario{party, -1, -1, 2001, 7} << true;
        QTest::newRow("ball tick due in 1 ms") << Scenario{party, -1, -1, 3049, 1234} << false;
        QTest::newRow("ball tick 1 ms ago") << Scenario{party, -1, -1, 3051, 1234} << false;
        QTest::newRow("ball tick and clock due now") << Scenario{party, -1, -1, 4000, 333} << false;
        QTest::newRow("regeneration due in 7 ms") << Scenario{party, -1, -1, 5993, 4000} << false;
        QTest::newRow("paddle held across the pause")
            << Scenario{party, -1, 3210, 3333, 777} << false;
        // Classic: ball 0 leaves on the ball tick at 3120 and regeneration
        // (every 10 ms, due then too) starts the re-serve countdown: digits
        // at 4120, 5120, 6120, while the clock goes on.
        const Rules classic = Rules::classicMode();
        QTest::newRow("Classic re-serve countdown, mid digit")
            << Scenario{classic, 3100, -1, 4500, 1500} << true;
        QTest::newRow("Classic re-serve countdown, 1 ms before its 0")
            << Scenario{classic, 3100, -1, 6119, 2222} << true;
    }
    void pauseKeepsEveryPhase()
    {
        QFETCH(Scenario, scenario);
        QFETCH(bool, inCountdown);
        const qint64 length = scenario.pauseAt + 2500;

        Scenario plain = scenario;
        plain.pauseFor = 0;
        const Run reference = play(plain, length);
        const Run paused = play(scenario, length + scenario.pauseFor);
        QCOMPARE(paused.pausedInCountdown, inCountdown);

        QList<Tick> expected = reference.ticks;
        for (Tick& t : expected)
            if (t.at >= scenario.pauseAt)
                t.at += scenario.pauseFor;
        QVERIFY(expected.size() > 20);
        QCOMPARE(format(paused.ticks), format(expected));
    }

    // The game clock counts only time in play: 61 ticks of it, however the
    // pauses fall.
    void gameLastsSixtyOneSecondsOfPlay()
    {
        const QList<QPair<qint64, qint64>> pauses{
            {500, 700}, {10000, 2500}, {30001, 1}, {45999, 10000}};
        qint64 paused = 0;
        for (const auto& [at, length] : pauses) {
            fx->at(at, [this] { press(*fx, Qt::Key_P); });
            fx->at(at + length, [this] { press(*fx, Qt::Key_Pause); });
            paused += length;
        }
        fx->startGame(Rules::party());
        QCOMPARE(fx->clock().now(), 3000 + 700);
        fx->clock().advance(3000 + 61000 + paused - 1 - fx->clock().now());
        QCOMPARE(f->TimeLabel.caption(), QString("0"));
        QVERIFY(!fx->result().isVisible());
        fx->clock().advance(1);
        QVERIFY(fx->result().isVisible());
        QCOMPARE(f->TimeLabel.caption(), QString("-1"));
    }

    // While paused a paddle key neither sets a step nor starts a paddle, not
    // even after the resume.
    void paddleKeysDoNothingWhilePaused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("paddle");
        QTest::newRow("Left") << int(Qt::Key_Left) << 1;
        QTest::newRow("Right") << int(Qt::Key_Right) << 1;
        QTest::newRow("A") << int(Qt::Key_A) << 2;
        QTest::newRow("S") << int(Qt::Key_S) << 2;
    }
    void paddleKeysDoNothingWhilePaused()
    {
        QFETCH(int, key);
        QFETCH(int, paddle);
        fx->startGame(Rules::party());
        press(*fx, Qt::Key_P);
        const double left = f->Object(paddle).left();
        fx->press(key);
        fx->press(key, true);
        QCOMPARE(fx->game().PaddleDX(paddle), GameState::Integer(0));
        fx->clock().advance(500);
        press(*fx, Qt::Key_P);
        fx->clock().advance(500);
        QCOMPARE(f->Object(paddle).left(), left);
        QCOMPARE(fx->game().PaddleDX(paddle), GameState::Integer(0));
    }

    // A paddle key held when the pause comes: released during it, the paddle
    // stays still after the resume; held on, the paddle goes on.
    void paddleHeldIntoThePause_data()
    {
        QTest::addColumn<bool>("releasedWhilePaused");
        QTest::newRow("released while paused") << true;
        QTest::newRow("held through the pause") << false;
    }
    void paddleHeldIntoThePause()
    {
        QFETCH(bool, releasedWhilePaused);
        fx->startGame(Rules::party());
        fx->press(Qt::Key_Left);
        fx->clock().advance(120);
        press(*fx, Qt::Key_P);
        const double left = f->Object(1).left();
        fx->clock().advance(500);
        QCOMPARE(f->Object(1).left(), left);
        if (releasedWhilePaused)
            fx->release(Qt::Key_Left);
        press(*fx, Qt::Key_P);
        fx->clock().advance(200);
        QCOMPARE(f->Object(1).left() < left, !releasedWhilePaused);
    }

    // Esc ends a paused game as any other, and the next game runs.
    void escapeWhilePaused_data()
    {
        QTest::addColumn<qint64>("pauseAt");
        QTest::newRow("in the countdown") << qint64(1500);
        QTest::newRow("in play") << qint64(10000);
    }
    void escapeWhilePaused()
    {
        QFETCH(qint64, pauseAt);
        fx->at(pauseAt, [this] { press(*fx, Qt::Key_P); });
        fx->at(pauseAt + 400, [this] { fx->press(Qt::Key_Escape); });
        fx->startGame(Rules::party());
        fx->clock().advance(pauseAt + 400 - fx->clock().now());
        QVERIFY(fx->result().isVisible());
        QVERIFY(!f->isVisible());
        QVERIFY(!f->isPaused());
        QVERIFY(!f->LabelPaused.isVisible());
        QVERIFY(!fx->fieldTimersRunning());

        fx->result().Hide();
        const qint64 start = fx->clock().now();
        fx->startGame(Rules::party());
        QCOMPARE(fx->clock().now(), start + 3000);
        QCOMPARE(fx->ballsInPlay(), 13);
        const double top = f->Ball(0).top();
        fx->clock().advance(50);
        QVERIFY(f->Ball(0).top() != top);
    }

    // Another program takes the keyboard: the game pauses by itself while
    // balls are in play and the setting is on, and stays paused until P.
    void focusLossPauses_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("setting");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<bool>("pauses");
        const int inactive = Qt::ApplicationInactive;
        QTest::newRow("in play") << inactive << true << qint64(5000) << true;
        QTest::newRow("in play, minimised")
            << int(Qt::ApplicationHidden) << true << qint64(5000) << true;
        QTest::newRow("in play, setting off") << inactive << false << qint64(5000) << false;
        QTest::newRow("in the countdown") << inactive << true << qint64(1500) << false;
        QTest::newRow("the application still active")
            << int(Qt::ApplicationActive) << true << qint64(5000) << false;
    }
    void focusLossPauses()
    {
        QFETCH(int, state);
        QFETCH(bool, setting);
        QFETCH(qint64, at);
        QFETCH(bool, pauses);
        f->pauseOnFocusLoss = setting;
        const auto tellState = [](int s) {
            emit qGuiApp->applicationStateChanged(Qt::ApplicationState(s));
        };
        fx->at(at, [&] { tellState(state); });
        fx->at(at + 100, [&] { tellState(Qt::ApplicationActive); });
        fx->startGame(Rules::party());
        fx->clock().advance(at + 1000 - fx->clock().now());
        QCOMPARE(f->isPaused(), pauses);
        QCOMPARE(f->LabelPaused.isVisible(), pauses);
        QCOMPARE(fx->match().timer(MatchTimers::Timer3).isRunning(), !pauses);
        if (pauses) {
            press(*fx, Qt::Key_P);
            QVERIFY(!f->isPaused());
            QVERIFY(fx->match().timer(MatchTimers::Timer3).isRunning());
        }
    }

    // Once the result is up there is no game to pause.
    void focusLossAfterTheGame()
    {
        fx->startGame(Rules::party());
        fx->press(Qt::Key_Escape);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!f->isPaused());
    }

    // The keyboard moving to another window of the game is no focus loss;
    // the paddle whose key was held stops all the same.
    void focusToOwnWindowDoesNotPause()
    {
        fx->startGame(Rules::party());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        fx->press(Qt::Key_S);
        fx->clock().advance(100);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        const double left = f->Object(2).left();
        fx->clock().advance(1000);
        QVERIFY(!f->isPaused());
        QCOMPARE(f->Object(2).left(), left);
    }

    // "Paused" in the middle of the field, only while paused: light letters in a dark box of
    // their own, which read the same whatever stands under them.
    void caption()
    {
        fx->startGame(Rules::party());
        fx->field().edit([](Match& m) { // the balls stand still
            m.timers.setInterval(MatchTimers::Timer3, 0);
            for (Match::Ball& ball : m.balls)
                ball.visible = false;
        });
        auto& label = f->LabelPaused;
        QVERIFY(!label.isVisible());
        QCOMPARE(f->zOrder().back(), &label);
        QCOMPARE(label.caption(), QString("Paused"));
        QCOMPARE(label.left() + label.width() / 2, 4830 / 2.0);
        QCOMPARE(label.top() + label.height() / 2, 3510 / 2.0);

        const QRect box =
            QRectF(label.left() / 15, label.top() / 15, label.width() / 15, label.height() / 15)
                .toRect();
        const auto caption = [&] { return f->grab().toImage().copy(box); };
        // The pixels of the box that pick() chooses.
        const auto pixels = [&](auto&& pick) {
            const QImage image = caption();
            QList<QPoint> chosen;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (pick(image.pixelColor(x, y)))
                        chosen << QPoint(x, y);
            return chosen;
        };
        const auto red = [](QColor c) { return c == QColor(255, 0, 0); };
        const auto dark = [](QColor c) { return c.lightness() < 60; };
        const auto light = [](QColor c) { return c.lightness() > 200; };
        QVERIFY(pixels(dark).isEmpty());

        press(*fx, Qt::Key_P);
        QVERIFY(label.isVisible());
        const QImage alone = caption();
        const auto letters = pixels(light).size();
        QVERIFY2(letters > 150, qPrintable(QString::number(letters)));
        QVERIFY2(pixels(dark).size() > box.width() * box.height() / 2, "no dark box round it");

        // A row of balls right across the letters.
        for (int i = 0; i < 9; ++i)
            fx->placeBall(i, label.left() + 255 * i, label.top() + (label.height() - 255) / 2, 0,
                          0);
        QVERIFY(pixels(red).isEmpty());
        QVERIFY2(caption() == alone, "the balls show through the caption");

        press(*fx, Qt::Key_Pause);
        QVERIFY(!label.isVisible());
        QVERIFY(pixels(red).size() > 300);
    }

    // Paused in a countdown, the caption hides the digit in the middle.
    void captionCoversTheCountdownDigit()
    {
        const auto& label = f->LabelPaused;
        const auto caption = [&] {
            const QRect box =
                QRectF(label.left() / 15, label.top() / 15, label.width() / 15, label.height() / 15)
                    .toRect();
            return f->grab().toImage().copy(box);
        };
        QImage inCountdown;
        fx->at(1500, [&] {
            press(*fx, Qt::Key_P);
            QVERIFY(f->LabelTime.isVisible());
            inCountdown = caption();
            press(*fx, Qt::Key_P);
        });
        fx->startGame(Rules::party());
        fx->field().edit([](Match& m) {
            m.timers.setInterval(MatchTimers::Timer3, 0);
            for (Match::Ball& ball : m.balls)
                ball.visible = false;
        });
        press(*fx, Qt::Key_P);
        QVERIFY2(inCountdown == caption(), "the countdown digit shows through the caption");
    }

    // A key held down repeats: the pause toggles once for each real press.
    void heldPauseKeyTogglesOnce()
    {
        fx->startGame(Rules::party());
        fx->press(Qt::Key_P);
        for (int i = 0; i < 3; ++i)
            fx->press(Qt::Key_P, true);
        QVERIFY(f->isPaused());
        fx->release(Qt::Key_P);
        press(*fx, Qt::Key_P);
        QVERIFY(!f->isPaused());
    }
};

QTEST_MAIN(TestPause)
#include "tst_pause.moc"

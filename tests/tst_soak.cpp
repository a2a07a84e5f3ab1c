// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>
#include <unistd.h>

namespace {

// Reads /proc/self/statm, whose first two numbers are the total and the resident size in pages,
// and turns the resident count into KiB. For example, 3000 resident pages of 4096 bytes give 3000
// * 4 = 12000 KiB. If the file cannot be opened, the result is 0.
long residentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // If fewer than two numbers are parsed, resident is set back to 0, so a partial read
        // reports 0 rather than a wrong size.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

// A thousand games played at random, with random keys at random moments,
// checking after every event that the program is in a state a player can use.
class TestSoak : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    // A fixed seed makes every run play the same games with the same standard library. The game
    // number in a failure message then points to the same game on each rerun.
    std::mt19937 rng{20261213};
    // Holds the first problem found, and stays empty while there is none. Once it is set, check()
    // does nothing more and the main loop stops.
    QString violation;
    // Names the action last handed to event(), so that a violation message can quote it.
    QString lastEvent;
    // Counts games begun by a preset click or by OK on Custom Rules. The main loop stops at 1000.
    int gamesStarted = 0;

    // Returns a uniform value from 0 to n-1, so n must be at least 1; pick(4) gives 0, 1, 2 or 3.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }
    template <class T, std::size_t N> const T& oneOf(const T (&items)[N]) { return items[pick(N)]; }

    // Windows and timers are checked once a player's action has been handled
    // in full, with what the event loop does after it.
    void check(bool settled = false)
    {
        // Skipping after the first violation keeps the message about the first failure. After the
        // program has ended, its state is no longer judged.
        if (!violation.isEmpty() || platform::hasEnded())
            return;
        auto fail = [&](const QString& what) {
            violation = QString("game %1, after %2: %3").arg(gamesStarted).arg(lastEvent, what);
        };
        const QStringList shown = fx->visibleWindows();
        static const QList<QStringList> allowed{
            {"StartingScreen"},
            {"MainScreen"},
            {"Form1"},
            {"PingBopple"},
            {"WinForm"},
            {"HowToPlay"},
            {"About"},
            {"Form1", "PingBopple"}}; // the dialog stays up through its countdown
        // The window set is judged only in settled checks, the ones step() makes after
        // processEvents. Checks made during an action or during play test only the values below.
        if (settled && !allowed.contains(shown))
            return fail("windows " + shown.join('+'));
        const GameState& g = fx->game();
        // 0 to 12 matches the thirteen balls, Ball(0) to Ball(12), that the loop below walks.
        if (g.LastBall < 0 || g.LastBall > 12)
            return fail(QString("LastBall %1").arg(g.LastBall));
        if (g.Score(1) < 0 || g.Score(2) < 0)
            return fail("negative score");
        PingBopple& f = fx->field();
        for (int i = 0; i <= 12; ++i)
            if (f.Ball(i).top() < -300 || f.Ball(i).top() > 3700)
                return fail(QString("ball %1 at top %2").arg(i).arg(f.Ball(i).top()));
        // Settled only: a timer still running once the playfield is hidden and events have drained
        // counts as a violation.
        if (settled && !f.isVisible() && fx->fieldTimersRunning())
            return fail("a timer runs on the hidden playfield");
    }

    void event(const QString& name, const std::function<void()>& action)
    {
        // The name is recorded before the action runs, so a problem the action causes is reported
        // against it.
        lastEvent = name;
        action();
        check();
    }

    // Keys reach the playfield only while it is on screen, as on a real desktop.
    void key(int qtKey, bool down)
    {
        // Scheduled keys that come due after the playfield has closed are dropped here.
        if (!fx->field().isVisible())
            return;
        event(QString("key %1 %2").arg(qtKey).arg(down ? "down" : "up"),
              [&] { down ? fx->press(qtKey) : fx->release(qtKey); });
    }

    // Random paddle keys and maybe an Esc over the next game, countdown included.
    void scheduleGameEvents()
    {
        static const int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_A, Qt::Key_S};
        // pick(12) gives 0 to 11 keys per game, each at a clock time from 1 to 64000. Each key is
        // down with chance 0.6 and up otherwise.
        for (int n = pick(12); n > 0; --n) {
            const int k = oneOf(keys);
            const bool down = chance(0.6);
            fx->at(1 + pick(64000), [this, k, down] { key(k, down); });
        }
        if (chance(0.3))
            fx->at(1 + pick(64000), [this] { key(Qt::Key_Escape, true); });
    }

    void fillCustomRules(Form1& d)
    {
        // The entries mix valid, fractional, padded, empty and non-numeric text, so the dialog's
        // checks on its input are exercised.
        static const char* balls[] = {"1", "4",   "13",  "13.5", "0.9",
                                      "",  "abc", "7.5", " 3 ",  "1e1"};
        static const char* times[] = {"", "60", "5", "0", "-3", "40000", "x", "2"};
        static const char* regenTimes[] = {"0.5", "3", "70", "", "z", "0"};
        static const char* regenCounts[] = {"1", "0", "-1", "7", "", "q", "3"};
        d.Text1->setText(oneOf(balls));
        d.Text2->setText(oneOf(times));
        d.Text3->setText(oneOf(regenTimes));
        d.Text4->setText(oneOf(regenCounts));
        d.Check1->setChecked(chance(0.5));
        d.Check3->setChecked(chance(0.5));
        if (chance(0.3)) {
            QRadioButton* speeds[] = {d.Option1, d.Option2, d.Option3};
            QTest::mouseClick(oneOf(speeds), Qt::LeftButton);
        }
    }

    void step()
    {
        const QStringList shown = fx->visibleWindows();
        const QString where = shown.join('+');
        if (where == "StartingScreen") {
            StartingScreen& s = Forms::startingScreen();
            // Command1 appears three times in this list, so it is chosen with chance 3/5.
            QPushButton* to[] = {s.Command1, s.Command1, s.Command1, s.Command3, s.Command4};
            QPushButton* button = oneOf(to);
            event("start: " + button->text(), [&] { QTest::mouseClick(button, Qt::LeftButton); });
        } else if (where == "HowToPlay") {
            event("Back", [&] { QTest::mouseClick(Forms::howToPlay().Command1, Qt::LeftButton); });
        } else if (where == "About") {
            static const int keys[] = {Qt::Key_Q, Qt::Key_Return, Qt::Key_Left, Qt::Key_F1};
            const int k = oneOf(keys);
            event(QString("about key %1").arg(k), [&] {
                // Only Q and Return carry text, "q" and a carriage return; the other keys send
                // empty text.
                const QString text = k == Qt::Key_Q ? "q" : k == Qt::Key_Return ? "\r" : "";
                QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
                QApplication::sendEvent(&Forms::about(), &press);
            });
        } else if (where == "MainScreen") {
            if (chance(0.8)) {
                static const QPoint pictures[] = {{83, 38}, {243, 38}, {83, 110}, {243, 110}};
                // Key events are scheduled before the click, so that keys falling within the
                // countdown are already in place when the game starts.
                scheduleGameEvents();
                ++gamesStarted;
                event("preset", [&] {
                    QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, oneOf(pictures));
                });
            } else {
                event("Custom Rules",
                      [&] { QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton); });
            }
        } else if (where == "Form1") {
            Form1& d = Forms::form1();
            fillCustomRules(d);
            // On Cancel, the return skips this step's processEvents and settled check. The next
            // step then handles whatever window comes up.
            if (chance(0.1)) {
                event("Cancel", [&] { QTest::mouseClick(d.Command2, Qt::LeftButton); });
                return;
            }
            scheduleGameEvents();
            if (chance(0.2))
                fx->at(100 + pick(2800), [this, &d] {
                    if (d.isVisible()) // still up: its countdown runs
                        event("second OK", [&] { QTest::mouseClick(d.Command1, Qt::LeftButton); });
                });
            ++gamesStarted;
            event("OK " + d.Text1->text(), [&] { QTest::mouseClick(d.Command1, Qt::LeftButton); });
            platform::takeMessages();
        } else if (where == "Form1+PingBopple") {
            // Custom Rules stays up while its game counts down.
            event("countdown", [&] { fx->waitOutCountdown(); });
        } else if (where == "PingBopple") {
            // Play on until the clock or an Esc ends the game, checking as it goes.
            const bool ended = fx->clock().advanceUntil(
                [&] {
                    check();
                    return fx->result().isVisible() || !violation.isEmpty();
                },
                70000);
            if (!ended && violation.isEmpty())
                violation = QString("game %1 never ended").arg(gamesStarted);
        } else if (where == "WinForm") {
            // Events not yet fired are dropped, so they cannot land in the next game.
            fx->cancelScheduled();
            WinForm& w = fx->result();
            // Command1 is chosen with chance 0.6, Command2 otherwise.
            QPushButton* button = chance(0.6) ? w.Command1 : w.Command2;
            event("result: " + button->text(), [&] { QTest::mouseClick(button, Qt::LeftButton); });
        } else {
            // Any other window set stops the run as a violation.
            violation = "stuck with windows " + where;
        }
        // What the event loop does between a player's actions: repaints,
        // deferred deletes and the other posted events.
        QCoreApplication::processEvents();
        check(true);
    }

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    void thousandGames()
    {
        QElapsedTimer real;
        real.start();
        // The match's own generator gets a fixed seed of its own, apart from rng.
        fx->match().random.seed(7);
        Forms::pingBopple();
        long rssAt100 = 0;
        int steps = 0;
        while (gamesStarted < 1000 && violation.isEmpty() && !platform::hasEnded()) {
            step();
            ++steps;
            // gamesStarted can stay at 100 for several steps, and the zero test ensures the size
            // is read only once.
            if (gamesStarted == 100 && rssAt100 == 0)
                rssAt100 = residentKiB();
        }
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
        QVERIFY(!platform::hasEnded());
        const long rssAt1000 = residentKiB();
        qInfo("%d games, %d steps, %lld ms; resident %ld KiB after 100 games, %ld KiB after 1000",
              gamesStarted, steps, real.elapsed(), rssAt100, rssAt1000);
#ifndef __SANITIZE_ADDRESS__ // its quarantine holds freed memory on purpose
        // Between game 100 and game 1000, the resident size may grow by less than 2048 KiB.
        QVERIFY2(rssAt1000 - rssAt100 < 2048, "memory grows from game to game");
#endif
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

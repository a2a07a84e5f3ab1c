// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QTest>

using platform::Timer;

// Records when a timer fired, in virtual milliseconds.
struct Probe {
    platform::ManualClock& clock;
    Timer timer;
    QList<qint64> fired;

    // The handler is set before the interval, so the first firing already lands in fired, as the
    // clock's virtual time.
    explicit Probe(platform::ManualClock& c, long interval)
        : clock(c)
    {
        timer.setHandler([this] { fired << clock.now(); });
        timer.setInterval(interval);
    }
};

class TestTimers : public QObject {
    Q_OBJECT

    platform::ManualClock* clock = nullptr;

private slots:
    // Each test gets the manual clock useTestRuntime returns, so virtual time starts over and
    // moves only as the test drives it.
    void init() { clock = &platform::useTestRuntime(); }

    void firesEveryInterval()
    {
        Probe p(*clock, 25);
        // Firings land at 25, 50, 75 and 100: a tick due exactly at the end of the advance counts.
        clock->advance(100);
        QCOMPARE(p.fired, (QList<qint64>{25, 50, 75, 100}));
    }

    void intervalZeroStops()
    {
        Probe p(*clock, 40);
        clock->advance(40);
        p.timer.setInterval(0);
        clock->advance(1000);
        QCOMPARE(p.fired.size(), 1);
        QVERIFY(!p.timer.isRunning());
        QVERIFY(p.timer.isEnabled()); // interval 0 stops it without disabling it
    }

    void intervalOutOfRange_data()
    {
        // Each row lies outside 0 to 65535, just past an end or well beyond.
        QTest::addColumn<long>("interval");
        QTest::newRow("negative") << -1L;
        QTest::newRow("above 65535") << 65536L;
        QTest::newRow("seventy seconds") << 70000L;
    }
    void intervalOutOfRange()
    {
        QFETCH(long, interval);
        Probe p(*clock, 100);
        try {
            p.timer.setInterval(interval);
            QFAIL("no run-time error");
        } catch (const platform::RuntimeError& error) {
            QCOMPARE(error.code(), platform::RuntimeError::InvalidPropertyValue);
        }
        // The refused value leaves the old schedule alone, so the timer still fires at 100.
        QCOMPARE(p.timer.interval(), 100L); // unchanged, still running
        clock->advance(100);
        QCOMPARE(p.fired.size(), 1);
    }

    void limitsAccepted()
    {
        // 65535 is accepted as the top of the range; one firing lands at exactly 65535.
        Probe p(*clock, 65535);
        clock->advance(65535);
        QCOMPARE(p.fired, (QList<qint64>{65535}));
    }

    void enablingAgainKeepsThePeriod()
    {
        Probe p(*clock, 1000);
        clock->advance(600);
        p.timer.setEnabled(true); // already enabled
        clock->advance(400);
        QCOMPARE(p.fired, (QList<qint64>{1000}));
    }

    void disableThenEnableRestartsThePeriod()
    {
        Probe p(*clock, 1000);
        clock->advance(600);
        // Disabling at 600 and enabling again starts a full period, moving the firing from 1000 to
        // 1600.
        p.timer.setEnabled(false);
        p.timer.setEnabled(true);
        clock->advance(1000);
        QCOMPARE(p.fired, (QList<qint64>{1600}));
    }

    void newIntervalRestartsSameIntervalDoesNot()
    {
        Probe p(*clock, 1000);
        clock->advance(600);
        // The same interval at 600 keeps the firing at 1000; a new one of 500 set at 1100 restarts
        // the period and fires at 1600.
        p.timer.setInterval(1000);
        clock->advance(400);
        QCOMPARE(p.fired, (QList<qint64>{1000}));
        clock->advance(100);
        p.timer.setInterval(500);
        clock->advance(500);
        QCOMPARE(p.fired, (QList<qint64>{1000, 1600}));
    }

    void disabledTimerWaitsForAnInterval()
    {
        // Interval 0 leaves the timer stopped; setting 50 while disabled does not start it, and
        // enabling at 500 fires at 550.
        Probe p(*clock, 0);
        p.timer.setEnabled(false);
        p.timer.setInterval(50);
        clock->advance(500);
        QVERIFY(p.fired.isEmpty());
        p.timer.setEnabled(true);
        clock->advance(50);
        QCOMPARE(p.fired, (QList<qint64>{550}));
    }

    // A pause keeps the rest of the period the timer was in, wherever it falls.
    void pauseKeepsTheRestOfThePeriod_data()
    {
        QTest::addColumn<qint64>("pauseAt");
        QTest::addColumn<qint64>("pauseFor");
        QTest::addColumn<QList<qint64>>("fired");
        // Paused at 1 with 99 ms left and resumed at 501, it fires at 600 and then every 100 ms.
        QTest::newRow("right after the start")
            << qint64(1) << qint64(500) << QList<qint64>{600, 700};
        // Paused at 99 with 1 ms left and resumed at 106, it fires at 107, then 207.
        QTest::newRow("1 ms before a tick") << qint64(99) << qint64(7) << QList<qint64>{107, 207};
        // The tick at 100 fires before the pause, so a full 100 ms remains: resumed at 140, it
        // fires at 240.
        QTest::newRow("on a tick, after it")
            << qint64(100) << qint64(40) << QList<qint64>{100, 240};
        // Paused at 101 with 99 ms left and resumed at 1101, it fires at 1200.
        QTest::newRow("1 ms after a tick")
            << qint64(101) << qint64(1000) << QList<qint64>{100, 1200};
        QTest::newRow("a moment") << qint64(150) << qint64(0) << QList<qint64>{100, 200};
    }
    void pauseKeepsTheRestOfThePeriod()
    {
        QFETCH(qint64, pauseAt);
        QFETCH(qint64, pauseFor);
        QFETCH(QList<qint64>, fired);
        Probe p(*clock, 100);
        clock->advance(pauseAt);
        p.timer.setPaused(true);
        QVERIFY(!p.timer.isRunning());
        clock->advance(pauseFor);
        p.timer.setPaused(false);
        QVERIFY(p.timer.isRunning());
        // Advances to the last expected firing; the whole list must then match.
        clock->advance(fired.last() - clock->now());
        QCOMPARE(p.fired, fired);
    }

    // Interval and Enabled stay as they were through a pause, and may change
    // during it: what drops the rest of the period starts a full one on resume.
    void changesWhilePaused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<long>("interval");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<qint64>>("fired");
        // Paused at 30 until 1000: the rest is 70 ms.
        QTest::newRow("nothing") << "" << 100L << true << QList<qint64>{1070};
        QTest::newRow("enabled again") << "enable" << 100L << true << QList<qint64>{1070};
        QTest::newRow("the same interval") << "interval 100" << 100L << true << QList<qint64>{1070};
        // Disabled during the pause, the timer stays off after the resume.
        QTest::newRow("disabled") << "disable" << 100L << false << QList<qint64>{};
        // Disabling drops the 70 ms rest; enabling again starts a full 100 from the resume at
        // 1000, firing at 1100.
        QTest::newRow("disabled and enabled")
            << "disable enable" << 100L << true << QList<qint64>{1100};
        // A new interval also drops the rest: 40 ms periods from 1000 give 1040 and 1080 within
        // the 100 ms looked at.
        QTest::newRow("a new interval")
            << "interval 40" << 40L << true << QList<qint64>{1040, 1080};
        QTest::newRow("interval 0") << "interval 0" << 0L << true << QList<qint64>{};
        QTest::newRow("interval 0 and back")
            << "interval 0 interval 100" << 100L << true << QList<qint64>{1100};
    }
    void changesWhilePaused()
    {
        QFETCH(QString, change);
        QFETCH(long, interval);
        QFETCH(bool, enabled);
        QFETCH(QList<qint64>, fired);
        Probe p(*clock, 100);
        clock->advance(30);
        p.timer.setPaused(true);
        // "interval" takes the next word as its number, so "interval 0 interval 100" sets 0, then
        // 100.
        const QStringList steps = change.split(' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            if (steps[i] == "enable" || steps[i] == "disable")
                p.timer.setEnabled(steps[i] == "enable");
            else
                p.timer.setInterval(steps[++i].toLong());
        }
        QCOMPARE(p.timer.interval(), interval);
        QCOMPARE(p.timer.isEnabled(), enabled);
        QVERIFY(!p.timer.isRunning());
        // 30 + 970 puts the resume at 1000, the time the rows count from; nothing fires before it.
        clock->advance(970);
        QVERIFY(p.fired.isEmpty());
        p.timer.setPaused(false);
        clock->advance(100);
        QCOMPARE(p.fired, fired);
    }

    // A timer started while paused waits for the resume, then runs a full period.
    void startedWhilePaused()
    {
        // Interval 0 leaves it stopped; 50 is set at 10 while paused, so a full period starts at
        // the resume at 510, firing at 560 and 610.
        Probe p(*clock, 0);
        clock->advance(10);
        p.timer.setPaused(true);
        p.timer.setInterval(50);
        clock->advance(500);
        QVERIFY(p.fired.isEmpty());
        p.timer.setPaused(false);
        clock->advance(100);
        QCOMPARE(p.fired, (QList<qint64>{560, 610}));
    }

    // Timers due at the same moment fire in the same order after a pause,
    // whatever order they are resumed in.
    void resumeKeepsTheOrderOfTies()
    {
        QStringList order;
        Timer first, second;
        first.setHandler([&] { order << "first"; });
        second.setHandler([&] { order << "second"; });
        first.setInterval(50);
        second.setInterval(50);
        clock->advance(20);
        // Both are due at 50 and paused at 20 with 30 ms left; resumed at 120 in reverse order,
        // both fire at 150.
        first.setPaused(true);
        second.setPaused(true);
        clock->advance(100);
        second.setPaused(false);
        first.setPaused(false);
        clock->advance(30);
        QCOMPARE(order, (QStringList{"first", "second"}));
    }

    // The real clock keeps the rest of the period too: paused 200 ms into a
    // 300 ms period, the timer fires about 100 ms after the resume, then
    // every 300 ms again.
    void realClockKeepsTheRestOfThePeriod()
    {
        platform::useRealRuntime();
        QElapsedTimer elapsed;
        QList<qint64> fired;
        {
            // The timer lives only in this block, so it is gone before the test runtime comes back
            // at the end.
            Timer t;
            t.setHandler([&] { fired << elapsed.elapsed(); });
            elapsed.start();
            t.setInterval(300);
            QTest::qWait(200);
            t.setPaused(true);
            const qint64 pausedAt = elapsed.elapsed();
            // A firing before the pause, or a pause too near 300 ms, leaves no rest worth
            // measuring.
            if (pausedAt > 280 || !fired.isEmpty())
                QSKIP("the machine is too busy to pause the timer inside its first period");
            QTest::qWait(400);
            const qint64 resumedAt = elapsed.elapsed();
            t.setPaused(false);
            QTRY_VERIFY_WITH_TIMEOUT(fired.size() >= 2, 2000);
            QVERIFY2(fired.at(0) >= resumedAt, "fired while paused");
            const qint64 rest = fired.at(0) - resumedAt;
            // The rest should be about 300 - pausedAt, near 100 ms; the bounds allow 5 ms of slack
            // below that and at most 200.
            QVERIFY2(rest >= 300 - (pausedAt + 5) && rest < 200,
                     qPrintable(QString("first tick %1 ms after the resume; the rest was %2 ms")
                                    .arg(rest)
                                    .arg(300 - pausedAt)));
            const qint64 period = fired.at(1) - fired.at(0);
            QVERIFY2(period >= 280 && period < 400,
                     qPrintable(QString("then a period of %1 ms, not 300").arg(period)));
        }
        // Back on the manual clock, as the test began.
        clock = &platform::useTestRuntime();
    }

    void dueTimersFireInOrder()
    {
        QStringList order;
        Timer slow, fast, tie;
        slow.setHandler([&] { order << QString("slow@%1").arg(clock->now()); });
        fast.setHandler([&] { order << QString("fast@%1").arg(clock->now()); });
        tie.setHandler([&] { order << QString("tie@%1").arg(clock->now()); });
        slow.setInterval(30);
        fast.setInterval(20);
        tie.setInterval(60);
        clock->advance(60);
        // Ties at 60 fire in the order the timers got their intervals: slow, fast, then tie.
        QCOMPARE(order,
                 (QStringList{"fast@20", "slow@30", "fast@40", "slow@60", "fast@60", "tie@60"}));
    }

    // A wait inside a handler pumps events; other timers run in it, but the
    // timer whose handler is waiting does not enter it again.
    void nestedPumpRunsOtherTimersOnly()
    {
        Probe ticker(*clock, 10);
        int waits = 0;
        Timer outer;
        outer.setHandler([&] {
            ++waits;
            // The loop ends only because DoEvents moves the manual clock on to the next due timer.
            const qint64 until = clock->now() + 100;
            while (clock->now() < until)
                platform::DoEvents();
        });
        outer.setInterval(5);
        clock->advance(5);
        // Due every 5 ms during its own 100 ms wait, outer is never entered again, while the 10 ms
        // ticker fires at least ten times.
        QCOMPARE(waits, 1);
        QVERIFY(ticker.fired.size() >= 10);
        QVERIFY(clock->now() >= 105);
    }

    void timerStoppedByItsOwnHandler()
    {
        Timer t;
        int ticks = 0;
        t.setHandler([&] {
            ++ticks;
            t.setEnabled(false);
        });
        t.setInterval(10);
        clock->advance(100);
        // Disabling inside the handler holds: over 100 ms the timer fires once, not ten times.
        QCOMPARE(ticks, 1);
    }

    void endStopsEverything()
    {
        Probe p(*clock, 10);
        // With no advance, one DoEvents runs the timer due at 10; true means the program has not
        // ended.
        QVERIFY(platform::DoEvents());
        QCOMPARE(p.fired.size(), 1);
        platform::End();
        QVERIFY(platform::hasEnded());
        // After End, DoEvents reports false and no timer fires however far the clock moves.
        QVERIFY(!platform::DoEvents());
        clock->advance(100);
        QCOMPARE(p.fired.size(), 1);
    }

    void messagesAreCaptured()
    {
        // MsgBox calls are recorded, not shown; takeMessages returns them in order and empties the
        // list.
        platform::MsgBox("first");
        platform::MsgBox("second");
        QCOMPARE(platform::takeMessages(), (QStringList{"first", "second"}));
        QVERIFY(platform::takeMessages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"

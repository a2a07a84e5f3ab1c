#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"
#include "platform/Timer.h"

#include <QTest>

using platform::Timer;

// Records when a timer fired, in virtual milliseconds.
struct Probe {
    platform::ManualClock& clock;
    Timer timer;
    QList<qint64> fired;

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
    void init() { clock = &platform::useTestRuntime(); }

    void firesEveryInterval()
    {
        Probe p(*clock, 25);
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
        QCOMPARE(p.timer.interval(), 100L); // unchanged, still running
        clock->advance(100);
        QCOMPARE(p.fired.size(), 1);
    }

    void limitsAccepted()
    {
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
        p.timer.setEnabled(false);
        p.timer.setEnabled(true);
        clock->advance(1000);
        QCOMPARE(p.fired, (QList<qint64>{1600}));
    }

    void newIntervalRestartsSameIntervalDoesNot()
    {
        Probe p(*clock, 1000);
        clock->advance(600);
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
        Probe p(*clock, 0);
        p.timer.setEnabled(false);
        p.timer.setInterval(50);
        clock->advance(500);
        QVERIFY(p.fired.isEmpty());
        p.timer.setEnabled(true);
        clock->advance(50);
        QCOMPARE(p.fired, (QList<qint64>{550}));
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
            const qint64 until = clock->now() + 100;
            while (clock->now() < until)
                platform::DoEvents();
        });
        outer.setInterval(5);
        clock->advance(5);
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
        QCOMPARE(ticks, 1);
    }

    void endStopsEverything()
    {
        Probe p(*clock, 10);
        QVERIFY(platform::DoEvents());
        QCOMPARE(p.fired.size(), 1);
        platform::End();
        QVERIFY(platform::hasEnded());
        QVERIFY(!platform::DoEvents());
        clock->advance(100);
        QCOMPARE(p.fired.size(), 1);
    }

    void messagesAreCaptured()
    {
        platform::MsgBox("first");
        platform::MsgBox("second");
        QCOMPARE(platform::takeMessages(), (QStringList{"first", "second"}));
        QVERIFY(platform::takeMessages().isEmpty());
    }

    void randomStaysBelowOne()
    {
        platform::Randomize(7);
        for (int i = 0; i < 100000; ++i) {
            const double r = platform::Rnd();
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }

    void randomIsRepeatableAndScriptable()
    {
        platform::Randomize(42);
        const double a = platform::Rnd();
        platform::Randomize(42);
        QCOMPARE(platform::Rnd(), a);

        platform::scriptRnd({0.25, 0.75});
        QCOMPARE(platform::Rnd(), 0.25);
        QCOMPARE(platform::Rnd(), 0.75);
        QCOMPARE(platform::scriptedRndLeft(), std::size_t(0));
    }
};

QTEST_GUILESS_MAIN(TestTimers)
#include "tst_timers.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <deque>

namespace {

// The smallest and largest value seen over a sliding span of time.
class SlidingExtent {
public:
    // Drops every sample; sample calls it when a ball comes into play, so positions from the
    // ball's last time in play never count.
    void clear()
    {
        low_.clear();
        high_.clear();
    }
    // Keeps two monotonic deques: low_ rises and high_ falls from front to back, because a value
    // that an equal or newer one beats can never again be the extreme. Adding 5, 3, 4 leaves low_
    // {3, 4} and high_ {5, 4}.
    void add(std::int64_t t, double v)
    {
        while (!low_.empty() && low_.back().v >= v)
            low_.pop_back();
        low_.push_back({t, v});
        while (!high_.empty() && high_.back().v <= v)
            high_.pop_back();
        high_.push_back({t, v});
    }
    // The range of the values added at or after `since`.
    double range(std::int64_t since)
    {
        // Needs a sample at or after since, or front() meets an empty deque; sample always adds
        // the one at now just before. Pops are for good, so since must not move back between
        // calls.
        while (low_.front().t < since)
            low_.pop_front();
        while (high_.front().t < since)
            high_.pop_front();
        return high_.front().v - low_.front().v;
    }

private:
    struct Sample {
        std::int64_t t;
        double v;
    };
    std::deque<Sample> low_, high_;
};

// A ball that stays within a lockSquare box on both axes for this long counts as locked.
constexpr std::int64_t lockSpan = 20000; // ms
constexpr double lockSquare = 600;       // twips
// Milliseconds a ball may stay at or past windowRight before the game counts it as stuck outside.
constexpr std::int64_t outsideSpan = 5000;
constexpr double windowRight = 4830; // the window's right edge

// What one game showed, ball by ball.
struct GameWatch {
    // -1 while a ball is hidden; the value-initialised 0 would read as in play since time 0, so
    // the test fills it with -1 first.
    std::array<std::int64_t, 13> inPlaySince{};
    std::array<std::int64_t, 13> outsideSince{};
    std::array<SlidingExtent, 13> x, y;
    bool locked = false;
    bool stuckOutside = false;

    void sample(const PingBopple& f, std::int64_t now)
    {
        for (std::size_t i = 0; i < 13; ++i) {
            const auto& ball = f.Ball(int(i));
            if (!ball.isVisible()) {
                inPlaySince[i] = -1;
                continue;
            }
            // A ball that has just appeared starts afresh: its time in play, its outside time and
            // both extents.
            if (inPlaySince[i] < 0) {
                inPlaySince[i] = now;
                outsideSince[i] = -1;
                x[i].clear();
                y[i].clear();
            }
            x[i].add(now, ball.left());
            y[i].add(now, ball.top());
            const std::int64_t since = now - lockSpan;
            // Judged only once the ball has been in play for the whole span, so a new ball is
            // never flagged in its first 20 s.
            if (inPlaySince[i] <= since && x[i].range(since) <= lockSquare &&
                y[i].range(since) <= lockSquare)
                locked = true;
            // The first sample past the edge starts the count; any sample back inside resets it.
            if (ball.left() < windowRight)
                outsideSince[i] = -1;
            else if (outsideSince[i] < 0)
                outsideSince[i] = now;
            else if (now - outsideSince[i] > outsideSpan)
                stuckOutside = true;
        }
    }
};

} // namespace

// Seeded games with ball-to-ball bouncing, played out with nobody at the
// keys: balls that meet rebound and part, and none stays out of the field.
class TestStuckBalls : public QObject {
    Q_OBJECT

private slots:
    void ballsPartAndPlay_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("Bounce") << "Bounce";
        QTest::newRow("Custom, 13 balls bouncing") << "Custom";
    }
    void ballsPartAndPlay()
    {
        QFETCH(QString, mode);
        // VB_GAMES plays more games for a longer look.
        const int games = std::max(1000, qEnvironmentVariableIntValue("VB_GAMES"));
        GameFixture fx;
        fx.goToModes();
        PingBopple& f = fx.field();
        int locked = 0, outside = 0;
        // games is at least 1000: an unset VB_GAMES reads as 0, so it can only raise the count.
        for (int game = 0; game < games; ++game) {
            // Game n plays with seed n + 1, so each game's run is fixed by its number.
            fx.match().random.seed(unsigned(game + 1));
            if (mode == "Bounce") {
                QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(243, 110));
            } else {
                QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
                Form1& d = Forms::form1();
                d.Text1->setText("13");
                d.Check3->setChecked(true);
                QTest::mouseClick(d.Command1, Qt::LeftButton);
            }
            QVERIFY(f.isVisible());
            GameWatch watch;
            watch.inPlaySince.fill(-1);
            // Each clock step is one Timer3 interval; the loop ends when the field hides.
            const int tick = int(fx.match().timer(MatchTimers::Timer3).interval);
            while (f.isVisible()) {
                fx.clock().advance(tick);
                watch.sample(f, fx.clock().now());
            }
            // Each adds 0 or 1, so the counts are of games, not of balls.
            locked += watch.locked;
            outside += watch.stuckOutside;
            QTest::mouseClick(Forms::winForm().Command1, Qt::LeftButton); // Play Again!
        }
        qInfo("%s: %d of %d games with a ball held in a %g-twip square for %d s; "
              "%d with a ball beyond x %g for over %d s",
              qPrintable(mode), locked, games, lockSquare, int(lockSpan / 1000), outside,
              windowRight, int(outsideSpan / 1000));
        QCOMPARE(locked, 0);
        QCOMPARE(outside, 0);
    }
};

QTEST_MAIN(TestStuckBalls)
#include "tst_stuck_balls.moc"

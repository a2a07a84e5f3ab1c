// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "input/Computer.h"
#include "input/Drivers.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using input::Driver;
using input::Level;

Q_DECLARE_METATYPE(input::Driver)
Q_DECLARE_METATYPE(input::Level)

namespace {

// The mode pictures, centres in logical pixels of the mode select.
const QPoint classic(83, 38), vurod(243, 38), party(83, 110), bounce(243, 110);

// One game from the mode select to the result window with these drivers and
// seed; back on the mode select after. The points of players 1 and 2.
std::pair<int, int> playGame(GameFixture& fx, QPoint picture, const Driver& one, const Driver& two,
                             unsigned seed)
{
    PingBopple& f = fx.field();
    input::Players players;
    players.drivers = {one, two};
    input::setPlayers(f, players);
    input::seedComputers(seed);
    fx.match().random.seed(seed);
    QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, picture);
    if (!fx.clock().advanceUntil([&] { return fx.result().isVisible(); }, 600000))
        return {-1, -1};
    // The scores are back at 0; the labels show the last ones.
    const std::pair points{f.PlayerLabel(1).caption().toInt(), f.PlayerLabel(2).caption().toInt()};
    QTest::mouseClick(fx.result().Command1, Qt::LeftButton); // Play Again!
    return points;
}

// Where and how fast each ball came into play, in order: recorded after each
// step of the game, before a ball tick has moved a ball served in it.
struct Serve {
    double left, top;
    int dx, dy;
    bool operator==(const Serve&) const = default;
};

void recordServes(PingBopple& f, std::vector<Serve>& serves)
{
    auto seen = std::make_shared<std::array<bool, 13>>();
    f.afterStep = [&f, &serves, seen] {
        const Match& m = f.match();
        for (int i = 0; i <= 12; ++i) {
            const Match::Ball& ball = m.balls[std::size_t(i)];
            if (ball.visible && !(*seen)[std::size_t(i)])
                serves.push_back({ball.left, ball.top, m.record.BallDX(i), m.record.BallDY(i)});
            (*seen)[std::size_t(i)] = ball.visible;
        }
    };
}

} // namespace

// The computer opponent plays as a player would: only through the paddle
// intents, once per paddle tick, on its own random stream; the stronger
// level wins.
class TestComputer : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // Both paddles driven by the computer at level, ticked here once per
    // paddle tick the way the playfield's session ticks it; each intent
    // it gives goes to check(player, direction, pressed).
    struct Pair {
        input::Computer one, two;
        platform::Timer tick;
        Pair(PingBopple& f, Level level, std::function<void()> each)
            : one(1, level, 11)
            , two(2, level, 12)
        {
            tick.setHandler([&f, this, each = std::move(each)] {
                f.catchUp();
                one.tick(f);
                two.tick(f);
                if (each)
                    each();
            });
            tick.setInterval(f.match().timer(MatchTimers::Timer1).interval);
        }
    };

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    // A small version of the strength benchmark: ten seeded Party games,
    // the stronger driver at the top for odd seeds and at the bottom for
    // even ones, must win seven (its goal: 70 %), which two equal players
    // seldom reach.
    void strongerWinsMost_data()
    {
        QTest::addColumn<Driver>("stronger");
        QTest::addColumn<Driver>("weaker");
        QTest::newRow("Hard against Normal")
            << Driver::computer(Level::Hard) << Driver::computer(Level::Normal);
        QTest::newRow("Normal against Easy")
            << Driver::computer(Level::Normal) << Driver::computer(Level::Easy);
        QTest::newRow("Easy against nobody at the keys")
            << Driver::computer(Level::Easy) << Driver::keyboard();
    }
    void strongerWinsMost()
    {
        QFETCH(Driver, stronger);
        QFETCH(Driver, weaker);
        fx->goToModes();
        int wins = 0;
        QStringList scores;
        for (unsigned seed = 1; seed <= 10; ++seed) {
            const bool atTop = seed % 2 == 1;
            const auto [one, two] =
                playGame(*fx, party, atTop ? stronger : weaker, atTop ? weaker : stronger, seed);
            QVERIFY2(one >= 0, "a game did not end");
            const int mine = atTop ? one : two, theirs = atTop ? two : one;
            wins += mine > theirs;
            scores << QStringLiteral("%1:%2").arg(mine).arg(theirs);
        }
        QVERIFY2(
            wins >= 7,
            qPrintable(
                QStringLiteral("the stronger won %1 of 10 (%2)").arg(wins).arg(scores.join(' '))));
    }

    // Over a whole game in each preset mode: at most one intent per paddle
    // tick; a press the paddle already has only when it stood still (after
    // a new round stopped it); and the paddles never pass the walls.
    void playsByTheRules_data()
    {
        QTest::addColumn<Level>("level");
        QTest::addColumn<QPoint>("picture");
        const std::pair<const char*, Level> levels[] = {
            {"Easy", Level::Easy}, {"Normal", Level::Normal}, {"Hard", Level::Hard}};
        const std::pair<const char*, QPoint> modes[] = {
            {"Classic", classic}, {"Vurod", vurod}, {"Party", party}, {"Bounce", bounce}};
        for (const auto& [levelName, level] : levels)
            for (const auto& [modeName, picture] : modes)
                QTest::addRow("%s, %s", levelName, modeName) << level << picture;
    }
    void playsByTheRules()
    {
        QFETCH(Level, level);
        QFETCH(QPoint, picture);
        fx->goToModes();
        fx->match().random.seed(3);
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, picture);
        PingBopple& f = fx->field();
        const double leftWall = f.Object(0).left() + f.Object(0).width();
        const double rightWall = f.Object(3).left();

        std::array<int, 3> thisTick{}, intents{};
        std::array<double, 3> leftBefore{f.Object(0).left(), f.Object(1).left(),
                                         f.Object(2).left()};
        std::array<std::optional<PaddleDirection>, 3> held;
        QStringList faults;
        const auto check = [&] {
            for (int p = 1; p <= 2; ++p) {
                const auto& paddle = f.Object(p);
                if (thisTick[std::size_t(p)] > 1)
                    faults << QStringLiteral("player %1 gave %2 intents in one tick at %3 ms")
                                  .arg(p)
                                  .arg(thisTick[std::size_t(p)])
                                  .arg(fx->clock().now());
                if (paddle.left() < leftWall || paddle.left() + paddle.width() > rightWall)
                    faults << QStringLiteral("paddle %1 at %2 passed a wall")
                                  .arg(p)
                                  .arg(paddle.left());
                thisTick[std::size_t(p)] = 0;
                leftBefore[std::size_t(p)] = paddle.left();
            }
        };
        Pair pair(f, level, check);
        for (int p = 1; p <= 2; ++p) {
            input::Computer& cpu = p == 1 ? pair.one : pair.two;
            cpu.onIntent = [&, p](PaddleDirection d, bool pressed) {
                const auto i = std::size_t(p);
                ++thisTick[i];
                ++intents[i];
                const bool moved = f.Object(p).left() != leftBefore[i];
                if (pressed && held[i] == d && moved)
                    faults << QStringLiteral("player %1 pressed again while the paddle went on, "
                                             "at %2 ms")
                                  .arg(p)
                                  .arg(fx->clock().now());
                held[i] = pressed ? std::optional(d) : std::nullopt;
            };
        }
        QVERIFY(fx->clock().advanceUntil([&] { return fx->result().isVisible(); }, 600000));
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join("; ")));
        QVERIFY2(intents[1] > 10 && intents[2] > 10, "the computers hardly played");
    }

    // The computer never draws from the game's random source: a seeded game
    // serves the same balls, in the same places with the same steps, whoever
    // plays it. (Balls are lost at other times with the computer at the
    // paddles, so the count of serves differs: the shorter list is the start
    // of the longer.)
    void servesAreTheSameWhoeverPlays_data()
    {
        QTest::addColumn<QPoint>("picture");
        QTest::newRow("Party") << party;
        QTest::newRow("Vurod") << vurod;
    }
    void servesAreTheSameWhoeverPlays()
    {
        QFETCH(QPoint, picture);
        std::array<std::vector<Serve>, 2> serves;
        for (int computers = 0; computers <= 1; ++computers) {
            fx = std::make_unique<GameFixture>();
            fx->goToModes();
            recordServes(fx->field(), serves[std::size_t(computers)]);
            const Driver one = computers ? Driver::computer(Level::Hard) : Driver::keyboard();
            const Driver two = computers ? Driver::computer(Level::Easy) : Driver::keyboard();
            QVERIFY(playGame(*fx, picture, one, two, 5).first >= 0);
        }
        const auto& idle = serves[0];
        const auto& played = serves[1];
        const std::size_t common = std::min(idle.size(), played.size());
        QVERIFY2(
            common >= 10,
            qPrintable(QStringLiteral("%1 and %2 serves").arg(idle.size()).arg(played.size())));
        for (std::size_t i = 0; i < common; ++i) {
            const Serve& a = idle[i];
            const Serve& b = played[i];
            QVERIFY2(a == b, qPrintable(QStringLiteral("serve %1 of %2: without the computer at "
                                                       "(%3, %4) step (%5, %6); with it at (%7, "
                                                       "%8) step (%9, %10)")
                                            .arg(i + 1)
                                            .arg(common)
                                            .arg(a.left)
                                            .arg(a.top)
                                            .arg(a.dx)
                                            .arg(a.dy)
                                            .arg(b.left)
                                            .arg(b.top)
                                            .arg(b.dx)
                                            .arg(b.dy)));
        }
    }

    // A paddle stopped under the computer while it means to move on (the
    // keyboard went to another window or program, or a new round's serve
    // zeroed its step) is pressed again within a few ticks, not left standing.
    void pressesAgainWhenStopped_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("focus to another window") << "focus";
        QTest::newRow("focus to another program, resumed with P") << "program";
        QTest::newRow("step zeroed by a serve") << "serve";
    }
    void pressesAgainWhenStopped()
    {
        QFETCH(QString, stop);
        PingBopple& f = fx->field();
        input::Players players;
        players.drivers = {Driver::computer(Level::Normal), Driver::keyboard()};
        input::setPlayers(f, players);
        input::seedComputers(4);
        fx->startGame(Rules::classicMode());
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // Its paddle at the left wall, one slow ball by the right wall coming
        // up to it: it has the whole field to cross.
        const double leftWall = f.Object(0).left() + f.Object(0).width();
        const double rightWall = f.Object(3).left();
        fx->field().edit([&](Match& m) { m.paddleLeft[1] = leftWall + 10; });
        const double middle = (f.Object(1).top() + f.Object(2).top()) / 2;
        fx->placeBall(0, rightWall - 2 * f.Ball(0).width(), middle, 0, -20);
        const auto movedIn = [&](int ms) {
            const double before = f.Object(1).left();
            fx->clock().advance(ms);
            return f.Object(1).left() - before;
        };
        QVERIFY2(movedIn(300) > 0, "the computer did not set off");

        QWidget other;
        if (stop == "focus" || stop == "program") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            QVERIFY(!fx->match().timer(MatchTimers::Timer1).isEnabled());
        }
        if (stop == "program") {
            emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
            QVERIFY(f.isPaused());
            fx->clock().advance(1000);
            emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
            fx->press(Qt::Key_P);
        } else if (stop == "serve") {
            fx->field().edit(
                [](Match& m) { m.record.PaddleDX(1) = 0; }); // as the round start leaves it
        }
        const double stoppedAt = f.Object(1).left();
        QVERIFY2(movedIn(200) > 0,
                 qPrintable(QStringLiteral("the paddle stands at %1, %2 short of the ball")
                                .arg(stoppedAt)
                                .arg(f.Ball(0).left() - stoppedAt)));
        QVERIFY(!f.isPaused());
    }

    // While the game is paused the computer gives no intent, not even to a
    // paddle it had set going, which stands still; on resume it plays on.
    void pausedGameGetsNoPresses()
    {
        fx->goToModes();
        fx->match().random.seed(9);
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, party);
        PingBopple& f = fx->field();
        Pair pair(f, Level::Hard, {});
        int intents = 0;
        bool going = false;
        pair.one.onIntent = [&](PaddleDirection, bool pressed) {
            ++intents;
            going = pressed;
        };
        // Pause while its paddle moves.
        QVERIFY(fx->clock().advanceUntil([&] { return going && intents > 3; }, 30000));
        fx->press(Qt::Key_P);
        QVERIFY(f.isPaused());
        const int before = intents;
        fx->clock().advance(5000);
        QCOMPARE(intents - before, 0);
        fx->press(Qt::Key_P);
        QVERIFY(fx->clock().advanceUntil([&] { return intents > before; }, 5000));
    }
};

QTEST_MAIN(TestComputer)
#include "tst_computer.moc"

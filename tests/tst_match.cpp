// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The match on its own, in virtual time, with no window and no event pump:
// its timers, its random source, its hash, and copies of it that play on
// exactly as the original (snapshot and restore).

#include "game/Match.h"
#include "setup/MainScreen.h"
#include "support/RandomGames.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

// Drives Match directly through advanceTo with timed inputs and compares its 64-bit hash tick by
// tick. playTicks cuts virtual time into tick-sized steps and hands each step the inputs that fall
// inside it. It records one hash per step and stops at the first GameEnd event, with Played
// holding that record for one run. The rollback tests copy a match, play on, assign the copy back
// and then require the same hashes again. GameSetup is registered so it can fill a data column.
Q_DECLARE_METATYPE(GameSetup)

namespace {

using namespace randomgames;
using Input = Match::Input;
using TimedInput = Match::TimedInput;

// One game played tick by tick: the hash after every tick, and how it ended.
struct Played {
    // One hash per played tick, in order. When play starts at 0, entry i belongs to the tick
    // ending at (i+1)·tick.
    std::vector<std::uint64_t> hashes;
    // Filled from the GameEnd event once one arrives; it means something only when ended is true.
    GameEvent end{GameEventKind::GameEnd};
    bool ended = false;
};

// Copies the first GameEnd among the events into end and reports whether there was one; end is
// left alone otherwise.
bool endsIn(const Match::Events& events, GameEvent& end)
{
    for (const GameEvent& event : events)
        if (event.kind == GameEventKind::GameEnd) {
            end = event;
            return true;
        }
    return false;
}

// Plays ticks up to and including `last` (or the end), from where the match stands.
void playTicks(Match& match, std::int64_t tick, std::int64_t last,
               const std::vector<TimedInput>& inputs, Played& played)
{
    // Stops once time reaches last·tick: with a tick of 50 and last at 400, play runs until now()
    // is 20000. A Played that has already ended plays nothing more.
    for (std::int64_t t = match.now(); t < last * tick && !played.ended;) {
        // The next multiple of tick strictly above t. With a tick of 50, t = 120 gives 150 and t =
        // 150 gives 200, so a match that is off the grid first steps onto it.
        const std::int64_t next = (t / tick + 1) * tick;
        // upper_bound needs the inputs sorted by at. This step takes the inputs with t < at ≤
        // next, so an input exactly at t went with the previous step and none is handed over
        // twice.
        const auto from = std::upper_bound(
            inputs.begin(), inputs.end(), t,
            [](std::int64_t moment, const TimedInput& input) { return moment < input.at; });
        const auto to = std::upper_bound(
            from, inputs.end(), next,
            [](std::int64_t moment, const TimedInput& input) { return moment < input.at; });
        Match::Events events;
        match.advanceTo(next, {from, to}, &events);
        // The hash is taken after every step, the one that ends the game included.
        played.hashes.push_back(match.hash());
        played.ended = endsIn(events, played.end);
        // t follows the grid rather than match.now(), so each step ends on a multiple of tick.
        t = next;
    }
}

// Far longer than any game here, pauses included.
constexpr std::int64_t gameLimitMs = 300000;

// Seeds the random source before start, so two matches made from the same setup and seed start out
// equal, as the rollback tests require.
Match started(const GameSetup& setup, std::uint64_t seed)
{
    Match match;
    match.random.seed(seed);
    match.start(setup);
    return match;
}

} // namespace

class TestMatch : public QObject {
    Q_OBJECT

private slots:
    // Every game start goes through one check: a setup the rules cannot play
    // is refused and leaves the match as it was; every other plays to its end.
    void setupsAreChecked_data()
    {
        QTest::addColumn<GameSetup>("setup");
        QTest::addColumn<bool>("played");
        QTest::newRow("Classic") << MainScreen::classic << true;
        QTest::newRow("Vurod") << MainScreen::vurod << true;
        QTest::newRow("Party") << MainScreen::party << true;
        QTest::newRow("Bounce") << MainScreen::bounce << true;
        // Each field sits at a value it may still take. The rows below push one field at a time
        // just past it: lastBall 13 means fourteen balls, and regenInterval 65536 is one past the
        // 65535 that plays.
        const GameSetup custom{.lastBall = 12,
                               .tickInterval = 100,
                               .regenPerTick = -32768,
                               .regenInterval = 65535,
                               .ballsBounce = true,
                               .randomSpeed = true,
                               .timeLimit = 5,
                               .clockInCountdown = true};
        QTest::newRow("Custom Rules at their limits") << custom << true;
        // Copies the valid custom setup and changes one field, so a refusal can only come from
        // that field.
        const auto with = [&custom](auto change) {
            GameSetup setup = custom;
            change(setup);
            return setup;
        };
        QTest::newRow("fourteen balls") << with([](GameSetup& s) { s.lastBall = 13; }) << false;
        QTest::newRow("no ball") << with([](GameSetup& s) { s.lastBall = -1; }) << false;
        QTest::newRow("a tick of 0") << with([](GameSetup& s) { s.tickInterval = 0; }) << false;
        QTest::newRow("a tick of 24 ms")
            << with([](GameSetup& s) { s.tickInterval = 24; }) << false;
        QTest::newRow("a base speed past the field")
            << with([](GameSetup& s) { s.baseSpeed = 1001; }) << false;
        QTest::newRow("a paddle step past the field")
            << with([](GameSetup& s) { s.paddleStep = -1001; }) << false;
        QTest::newRow("regeneration past a timer's wait")
            << with([](GameSetup& s) { s.regenInterval = 65536; }) << false;
        QTest::newRow("regeneration before it is due")
            << with([](GameSetup& s) { s.regenInterval = -1; }) << false;
    }
    void setupsAreChecked()
    {
        QFETCH(GameSetup, setup);
        QFETCH(bool, played);
        // fault() must return nullptr exactly for the setups that start, so the check and start
        // agree row by row.
        QCOMPARE(setup.fault() == nullptr, played);
        Match match;
        match.random.seed(5);
        // A copy taken before start. A refused start must leave the match equal to it, random
        // source included.
        const Match before = match;
        Match::Events events;
        QCOMPARE(match.start(setup, &events), played);
        if (!played) {
            QVERIFY(match == before);
            QVERIFY(events.empty());
            return;
        }
        // With a timeLimit of 5 this is 10000 ms. The cast makes the product 64-bit.
        match.advanceTo(std::int64_t(setup.timeLimit + 5) * 1000, &events);
        QVERIFY(match.over);
    }

    void randomIsRepeatableAndScriptable()
    {
        Random a, b;
        a.seed(42);
        b.seed(42);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(a.next(), b.next());
        // Reseeding b with 43 must make its next value differ from a's.
        b.seed(43);
        QVERIFY(a.next() != b.next());

        // Scripted values are returned first, in order, and scriptedLeft counts down as they are
        // used.
        a.script({0.25, 0.75});
        QCOMPARE(a.scriptedLeft(), std::size_t(2));
        QCOMPARE(a.next(), 0.25);
        QCOMPARE(a.next(), 0.75);
        QCOMPARE(a.scriptedLeft(), std::size_t(0));
    }

    void randomStaysBelowOne()
    {
        Random random;
        random.seed(7);
        double least = 1, most = 0;
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            QVERIFY(r >= 0.0 && r < 1.0);
            least = std::min(least, r);
            most = std::max(most, r);
        }
        // Over 100000 draws the values must come close to both ends, not merely stay in range.
        QVERIFY(least < 0.001 && most > 0.999);
    }

    // The six timers follow the program's timers: which fires when, and in
    // which order when two are due together.
    void timers_data()
    {
        QTest::addColumn<std::function<void(MatchTimers&)>>("script");
        QTest::addColumn<QString>("fired"); // "timer@ms" up to 1000 ms, in firing order
        using T = MatchTimers;
        // Both timers fall due at 500 and 1000; Timer3 was set first, so it fires first each time.
        QTest::newRow("started order breaks a tie") << std::function<void(T&)>([](T& t) {
            t.setInterval(T::Timer3, 500);
            t.setInterval(T::Timer5, 250);
        }) << "5@250 3@500 5@500 5@750 3@1000 5@1000";
        // Setting Timer3 again to its own 400 at 300 keeps it due at 400 and 800. Timer4, set to
        // 300 at 300, would be due at 600, but the new 200 at 350 restarts it, giving 550, 750 and
        // 950.
        QTest::newRow("a new interval restarts the period, the same one does not")
            << std::function<void(T&)>([](T& t) {
                   t.setInterval(T::Timer3, 400);
                   t.reach(300);
                   t.setInterval(T::Timer3, 400);
                   t.setInterval(T::Timer4, 300);
                   t.reach(350);
                   t.setInterval(T::Timer4, 200);
               })
            << "3@400 4@550 4@750 3@800 4@950";
        QTest::newRow("enabling a running timer keeps its period")
            << std::function<void(T&)>([](T& t) {
                   t.setInterval(T::Timer5, 300);
                   t.reach(100);
                   t.setEnabled(T::Timer5, true);
               })
            << "5@300 5@600 5@900";
        // Paused at 200 with 100 ms of its 300 left and resumed at 600, it is due at 700 and then
        // every 300.
        QTest::newRow("a pause keeps the rest of the period") << std::function<void(T&)>([](T& t) {
            t.setInterval(T::Timer5, 300);
            t.reach(200);
            t.setPaused(T::Timer5, true);
            t.reach(600);
            t.setPaused(T::Timer5, false);
        }) << "5@700 5@1000";
        // Disabling and enabling drops the 100 ms that were left, so after the resume at 500 a
        // full 300 passes: 800, with 1100 past the end.
        QTest::newRow("disabled while paused: a full period after the resume")
            << std::function<void(T&)>([](T& t) {
                   t.setInterval(T::Timer1, 300);
                   t.reach(200);
                   t.setPaused(T::Timer1, true);
                   t.setEnabled(T::Timer1, false);
                   t.setEnabled(T::Timer1, true);
                   t.reach(500);
                   t.setPaused(T::Timer1, false);
               })
            << "1@800";
    }
    void timers()
    {
        QFETCH(std::function<void(MatchTimers&)>, script);
        QFETCH(QString, fired);
        MatchTimers timers;
        script(timers);
        QStringList seen;
        // takeNext moves the clock to the next firing up to 1000 and returns its id, or nothing
        // when none is due by then. Ids count from zero, so the +1 prints Timer3 as 3.
        while (const auto id = timers.takeNext(1000))
            seen << QStringLiteral("%1@%2").arg(int(*id) + 1).arg(timers.now());
        QCOMPARE(seen.join(' '), fired);
    }

    // An input at a moment comes after the timers due before it and before
    // those due at that very moment.
    void inputsComeBeforeTheTimersOfTheirMoment()
    {
        Match match = started(MainScreen::party, 1);
        // The bottom paddle goes right from 4950, a step every 50 ms; at 5050,
        // when its next step is due, its player turns it round.
        const std::vector<TimedInput> inputs{{4950, {Input::Press, 2, PaddleDirection::Right}},
                                             {5050, {Input::Press, 2, PaddleDirection::Left}}};
        match.advanceTo(5000, inputs);
        QCOMPARE(match.paddleLeft[2], 480.0 + 240);
        // Had the step timer of 5050 run before the Left input, that step would have gone right
        // and the paddle would not be back at 480.
        match.advanceTo(5050, inputs);
        QCOMPARE(match.paddleLeft[2], 480.0); // the step of 5050 already goes left
    }

    // Every field of the match counts in its hash: change any one, and the
    // hash (and equality) tells.
    void hashCoversEveryField_data()
    {
        QTest::addColumn<std::function<void(Match&)>>("change");
        // Each row is a name and one change, applied to a copy of the match.
        const auto row = [](const char* name, std::function<void(Match&)> change) {
            QTest::newRow(name) << change;
        };
        using T = MatchTimers;
        row("ClassicMode", [](Match& m) { m.record.ClassicMode = !m.record.ClassicMode; });
        row("BallsBounce", [](Match& m) { m.record.BallsBounce = !m.record.BallsBounce; });
        row("BaseSpeed", [](Match& m) { ++m.record.BaseSpeed; });
        row("RegenCount", [](Match& m) { ++m.record.RegenCount; });
        row("RegenPerTick", [](Match& m) { ++m.record.RegenPerTick; });
        row("RandomSpeed", [](Match& m) { m.record.RandomSpeed = !m.record.RandomSpeed; });
        row("TimeLimit", [](Match& m) { ++m.record.TimeLimit; });
        row("TimeLeft", [](Match& m) { ++m.record.TimeLeft; });
        row("TickInterval", [](Match& m) { ++m.record.TickInterval; });
        row("Score 1", [](Match& m) { ++m.record.Score(1); });
        row("Score 2", [](Match& m) { ++m.record.Score(2); });
        row("BallDX of ball 0", [](Match& m) { ++m.record.BallDX(0); });
        row("BallDY of ball 12", [](Match& m) { ++m.record.BallDY(12); });
        row("LastBall", [](Match& m) { --m.record.LastBall; });
        row("PaddleStep", [](Match& m) { ++m.record.PaddleStep; });
        row("PaddleDX 1", [](Match& m) { ++m.record.PaddleDX(1); });
        row("PaddleDX 2", [](Match& m) { ++m.record.PaddleDX(2); });
        row("CountdownDone", [](Match& m) { m.record.CountdownDone = !m.record.CountdownDone; });
        row("Countdown", [](Match& m) { ++m.record.Countdown; });
        row("ball 3 left", [](Match& m) { m.balls[3].left += 1; });
        row("ball 7 top", [](Match& m) { m.balls[7].top += 0.5; });
        row("ball 12 in play", [](Match& m) { m.balls[12].visible = !m.balls[12].visible; });
        row("paddle 1", [](Match& m) { m.paddleLeft[1] += 1; });
        row("paddle 2", [](Match& m) { m.paddleLeft[2] -= 1; });
        row("score shown 1", [](Match& m) { ++m.shownScore(1); });
        row("score shown 2", [](Match& m) { ++m.shownScore(2); });
        row("time shown as", [](Match& m) { m.timeShown = Match::TimeShown::Dashes; });
        row("time shown", [](Match& m) { ++m.shownTime; });
        row("countdown shown", [](Match& m) { m.countdownShown = !m.countdownShown; });
        row("paused", [](Match& m) { m.paused = !m.paused; });
        row("game over", [](Match& m) { m.over = !m.over; });
        row("bounce pass", [](Match& m) { ++m.bounceTick; });
        row("last rebound of 2 and 5", [](Match& m) { m.lastRebound[2][5] += 1; });
        row("last rebound of 11 and 12", [](Match& m) { m.lastRebound[11][12] += 1; });
        row("time", [](Match& m) { m.timers.reach(m.now() + 1); });
        row("Timer1 enabled", [](Match& m) { m.timers.setEnabled(T::Timer1, true); });
        row("Timer2 interval", [](Match& m) { m.timers.setInterval(T::Timer2, 77); });
        row("Timer3 next due", [](Match& m) {
            // Its period started again now: the same settings, another phase.
            const long interval = m.timer(T::Timer3).interval;
            m.timers.setInterval(T::Timer3, interval + 1);
            m.timers.setInterval(T::Timer3, interval);
        });
        row("Timer4 paused", [](Match& m) { m.timers.setPaused(T::Timer4, true); });
        row("Timer5 interval", [](Match& m) { m.timers.setInterval(T::Timer5, 999); });
        row("WaitTimer enabled", [](Match& m) { m.timers.setEnabled(T::WaitTimer, true); });
        // Drawing one value changes only the generator's state, and that state must still show in
        // the hash.
        row("random source", [](Match& m) { m.random.next(); });
        // A queued scripted value changes the hash before it is drawn.
        row("scripted random values", [](Match& m) { m.random.script({0.5}); });
    }
    void hashCoversEveryField()
    {
        QFETCH(std::function<void(Match&)>, change);
        // Custom rules advanced to 7777 ms, so the timers are partway through their periods and a
        // change to their phase shows.
        Match base = started(customRules, 9);
        base.advanceTo(7777);
        Match changed = base;
        QCOMPARE(changed.hash(), base.hash());
        change(changed);
        // Equality and the hash must both see the change.
        QVERIFY(!(changed == base));
        QVERIFY(changed.hash() != base.hash());
    }

    // A copy is a snapshot: whatever the original does after, assigning the
    // copy back puts the match exactly where it was, and it plays on alike.
    void restoreThenReplay()
    {
        // playTicks needs these inputs sorted by at.
        const std::vector<TimedInput> inputs = randomInputs(5, 70000);
        Match match = started(MainScreen::bounce, 5);
        Played plain;
        // 400 ticks of 50 ms bring the match to 20000 ms, where the snapshot is taken.
        playTicks(match, 50, 400, inputs, plain);
        const Match snapshot = match;
        // Plays on to tick 900, which is 45000 ms, appending to the same record, so hashes from
        // index 400 onward belong to this stretch.
        playTicks(match, 50, 900, inputs, plain);
        const std::uint64_t later = match.hash();
        // Assigning the snapshot back restores the whole match, timers and random source included.
        match = snapshot;
        QCOMPARE(match.hash(), snapshot.hash());
        Played again;
        playTicks(match, 50, 900, inputs, again);
        QCOMPARE(match.hash(), later);
        // The replay must give the same hash at every one of those ticks, not only at the end.
        QCOMPARE(again.hashes,
                 std::vector<std::uint64_t>(plain.hashes.begin() + 400, plain.hashes.end()));
    }

    // Seeded games over the presets and Custom Rules, with both players'
    // inputs at random moments, pauses and sometimes Esc: at random ticks
    // the match is copied, played on 1 to 8 ticks, put back and played on
    // again with the same inputs. Every tick has the plain run's hash, and
    // every game ends as the plain run does.
    void synctest()
    {
        constexpr int games = 1000;
        // A fixed seed makes the choice of rollback ticks and depths the same on every run.
        std::mt19937_64 random(2026);
        int rollbacks = 0;
        for (int game = 0; game < games; ++game) {
            const GameSetup& setup = setupOf(game);
            // The tick comes from the game's setup, so rollback depths are counted in that game's
            // ticks.
            const std::int64_t tick = setup.tickInterval;
            const std::uint64_t seed = 0x5eed0000u + std::uint64_t(game);
            // The per-game seed drives both the match's random source and its inputs.
            const std::vector<TimedInput> inputs = randomInputs(seed, 70000);

            Match plainMatch = started(setup, seed);
            Played plain;
            // gameLimitMs / tick ticks at most; with a tick of 50 that is 6000.
            playTicks(plainMatch, tick, gameLimitMs / tick, inputs, plain);
            QVERIFY2(plain.ended, qPrintable(QStringLiteral("game %1 never ended: %2")
                                                 .arg(game)
                                                 .arg(QString::fromStdString(plainMatch.dump()))));

            Match match = started(setup, seed);
            Played rolled;
            // now() stays on the tick grid because each step ends on a multiple of tick, so at is
            // the number of ticks played so far.
            while (!rolled.ended && match.now() < gameLimitMs) {
                const std::int64_t at = match.now() / tick;
                // About one step in four is a rollback; the rest play a single tick.
                if (random() % 4 == 0) {
                    // A depth of 1 to 8 ticks. Play runs up to tick at + ahead, so with at 120 and
                    // ahead 3 it plays ticks 121 to 123.
                    const std::int64_t ahead = 1 + std::int64_t(random() % 8);
                    const Match snapshot = match;
                    Played first, second;
                    playTicks(match, tick, at + ahead, inputs, first);
                    // The first pass is kept only for comparison; assigning the snapshot rewinds
                    // the match, random source and timers included.
                    match = snapshot;
                    // The second pass starts from the same state with the same inputs and must
                    // give the same hashes tick by tick.
                    playTicks(match, tick, at + ahead, inputs, second);
                    QVERIFY2(first.hashes == second.hashes,
                             qPrintable(QStringLiteral("game %1, tick %2").arg(game).arg(at)));
                    // Only the replayed pass enters the record, so rolled matches the plain run
                    // only if a rollback leaves no trace.
                    rolled.hashes.insert(rolled.hashes.end(), second.hashes.begin(),
                                         second.hashes.end());
                    // If the game ended within the rollback, the loop stops with that ending.
                    rolled.ended = second.ended;
                    rolled.end = second.end;
                    ++rollbacks;
                } else {
                    playTicks(match, tick, at + 1, inputs, rolled);
                }
            }
            // The whole run, rollbacks included, must give the plain run's hash at every tick.
            QVERIFY2(rolled.hashes == plain.hashes,
                     qPrintable(QStringLiteral("game %1").arg(game)));
            // The GameEnd event must also name the same player and score.
            QCOMPARE(rolled.end.player, plain.end.player);
            QCOMPARE(rolled.end.score, plain.end.score);
        }
        qInfo("%d games, %d rollbacks", games, rollbacks);
    }
};

// Runs without a GUI. The moc include provides the meta-object code for the Q_OBJECT class defined
// in this file.
QTEST_GUILESS_MAIN(TestMatch)
#include "tst_match.moc"

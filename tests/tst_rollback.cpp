// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The match played ahead of its inputs: seeded games over the presets and
// Custom Rules, with inputs learnt late and the match restored and played
// again, against the same game played plainly with every input on time.

#include "game/Rollback.h"
#include "support/RandomGames.h"

#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <tuple>

namespace {

using TimedInput = Match::TimedInput;
using randomgames::randomInputs;
using randomgames::setupOf;

constexpr std::int64_t gameLimitMs = 10 * 60 * 1000;

Match started(const GameSetup& setup, std::uint64_t seed)
{
    Match match;
    match.random.seed(seed);
    match.start(setup);
    return match;
}

// The order inputs of one moment take effect in on both machines.
std::vector<TimedInput> inTheirOrder(std::vector<TimedInput> inputs)
{
    std::stable_sort(inputs.begin(), inputs.end(), [](const TimedInput& a, const TimedInput& b) {
        return std::tuple(a.at, a.afterTimers, a.input.player) <
               std::tuple(b.at, b.afterTimers, b.input.player);
    });
    return inputs;
}

struct Played {
    std::map<std::int64_t, Match> states; // at every tick boundary
    int boundaries = 0,
        wrong = 0;      // played ahead: final boundaries, and those unlike the plain run's
    Match::Events told; // the game's end apart
    std::optional<GameEvent> end;
    std::int64_t endAt = -1;
    std::uint64_t finalHash = 0;
};

// Every input on time, one tick at a time.
Played plainRun(Match match, std::int64_t tick, const std::vector<TimedInput>& inputs)
{
    Played played;
    Match::Events events;
    std::size_t next = 0;
    played.states.emplace(match.now(), match);
    while (!match.over && match.now() < gameLimitMs) {
        const std::int64_t boundary = (match.now() / tick + 1) * tick;
        next += match.advanceTo(boundary - 1, std::span(inputs).subspan(next), &events);
        if (match.over)
            break;
        match.advanceBefore(boundary, &events);
        if (!match.over)
            played.states.emplace(boundary, match);
    }
    for (const GameEvent& event : events)
        if (event.kind == GameEventKind::GameEnd)
            played.end = event;
        else
            played.told.push_back(event);
    played.endAt = match.now();
    played.finalHash = match.hash();
    return played;
}

struct Feed {
    bool allAtOnce = true; // every input known before play
    int lateTicks = 0;     // player 2's inputs learnt up to this many ticks late
};

// The same game on a Rollback, in frames of 1 to 60 ms, learning each input
// as `feed` says.
Played rolledRun(const Match& start, std::int64_t tick, const std::vector<TimedInput>& inputs,
                 const Feed& feed, std::uint64_t seed, std::optional<std::uint64_t> syncTest,
                 const Played& plain)
{
    std::mt19937_64 random(seed);
    Rollback rollback(start, tick);
    Played played;
    rollback.onFinal = [&](std::int64_t at, const Match& match) {
        ++played.boundaries;
        const auto same = plain.states.find(at);
        if (same == plain.states.end() || same->second != match)
            ++played.wrong;
    };
    if (syncTest)
        rollback.setSyncTest(*syncTest);

    // When each input is learnt: one player's in their order.
    std::vector<std::int64_t> learnt(inputs.size());
    std::int64_t last[3] = {0, 0, 0};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const int player = inputs[i].input.player;
        const std::int64_t late =
            player == 2 && feed.lateTicks > 0
                ? std::int64_t(random() % std::uint64_t(feed.lateTicks * tick + 1))
                : 0;
        learnt[i] = feed.allAtOnce ? -1 : std::max(last[player], inputs[i].at + late);
        last[player] = learnt[i];
    }
    // Each player's inputs in their order, and the first of them not yet learnt.
    std::vector<std::size_t> order[3];
    for (std::size_t i = 0; i < inputs.size(); ++i)
        order[inputs[i].input.player].push_back(i);
    std::size_t unknown[3] = {0, 0, 0};
    std::int64_t now = start.now();
    while (!rollback.finalEnd() && now < gameLimitMs) {
        now += 1 + std::int64_t(random() % 60);
        std::int64_t confirmed = now;
        for (int player : {0, 1, 2}) {
            const auto& mine = order[player];
            std::size_t& next = unknown[player];
            for (; next < mine.size() && learnt[mine[next]] <= now; ++next)
                rollback.add(inputs[mine[next]]);
            if (next < mine.size())
                confirmed = std::min(confirmed, inputs[mine[next]].at);
        }
        rollback.confirm(confirmed);
        rollback.advanceTo(now, &played.told);
    }
    if (const auto end = rollback.finalEnd()) {
        played.end = end;
        played.endAt = rollback.match().now();
        played.finalHash = rollback.match().hash();
    }
    if (syncTest && rollback.syncTestMismatches() != 0)
        QTest::qFail(
            qPrintable(
                QStringLiteral("%1 sync test mismatches").arg(rollback.syncTestMismatches())),
            __FILE__, __LINE__);
    return played;
}

bool sameEnd(const Played& a, const Played& b)
{
    return a.end && b.end && a.end->player == b.end->player && a.end->score == b.end->score &&
           a.endAt == b.endAt && a.finalHash == b.finalHash;
}

bool sameEvents(const Match::Events& a, const Match::Events& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const GameEvent& x, const GameEvent& y) {
                          return x.kind == y.kind && x.player == y.player && x.ball == y.ball &&
                                 x.digit == y.digit && x.score == y.score;
                      });
}

// What happens in a game, with the moment of each event, played a
// millisecond at a time.
struct Told {
    std::int64_t at;
    GameEvent event;
};
std::vector<Told> eventsByMoment(Match match, const std::vector<TimedInput>& inputs,
                                 std::int64_t until)
{
    std::vector<Told> told;
    std::size_t next = 0;
    for (std::int64_t at = match.now(); at <= until && !match.over; ++at) {
        Match::Events events;
        next += match.advanceTo(at, std::span(inputs).subspan(next), &events);
        for (const GameEvent& event : events)
            told.push_back({at, event});
    }
    return told;
}

Match::Events eventsOf(const std::vector<Told>& told, std::int64_t after, std::int64_t until)
{
    Match::Events events;
    for (const Told& t : told)
        if (t.at > after && t.at <= until)
            events.push_back(t.event);
    return events;
}

} // namespace

class RollbackTest : public QObject {
    Q_OBJECT

private slots:
    // Every advance restores the match 1 to 8 ticks back and plays it again
    // with the same inputs: every tick boundary has the plain run's state
    // (and so its hash), the game ends as it does, with its final hash, and
    // every event is told once, as it is.
    void syncTest()
    {
        constexpr int games = 1000;
        for (int game = 0; game < games; ++game) {
            const GameSetup& setup = setupOf(game);
            const std::uint64_t seed = 0x5eed1000u + std::uint64_t(game);
            const auto inputs = inTheirOrder(randomInputs(seed, 70000));
            const Match start = started(setup, seed);
            const Played plain = plainRun(start, setup.tickInterval, inputs);
            QVERIFY2(plain.end, qPrintable(QStringLiteral("game %1 never ended").arg(game)));
            const Played rolled =
                rolledRun(start, setup.tickInterval, inputs, {}, seed, seed ^ 0xabcdef, plain);
            const QByteArray where = QByteArray("game ") + QByteArray::number(game);
            QVERIFY2(rolled.wrong == 0 && rolled.boundaries == int(plain.states.size()), where);
            QVERIFY2(sameEnd(rolled, plain), where);
            QVERIFY2(sameEvents(rolled.told, plain.told), where);
        }
    }

    // The other player's inputs learnt up to a given number of ticks late,
    // with the match predicted meanwhile: what becomes final is what the
    // plain run has, to the end.
    void lateInputsCorrected_data()
    {
        QTest::addColumn<int>("lateTicks");
        QTest::addColumn<bool>("syncTest");
        QTest::newRow("up to 2 ticks late") << 2 << false;
        QTest::newRow("up to 8 ticks late") << 8 << false;
        QTest::newRow("up to 8 ticks late, sync test too") << 8 << true;
    }
    void aCorrectionTellsNoEventTwice();

    void lateInputsCorrected()
    {
        QFETCH(int, lateTicks);
        QFETCH(bool, syncTest);
        for (int game = 0; game < 300; ++game) {
            const GameSetup& setup = setupOf(game);
            const std::uint64_t seed = 0x1a7e0000u + std::uint64_t(game);
            const auto inputs = inTheirOrder(randomInputs(seed, 70000));
            const Match start = started(setup, seed);
            const Played plain = plainRun(start, setup.tickInterval, inputs);
            const Played rolled =
                rolledRun(start, setup.tickInterval, inputs, {false, lateTicks}, seed,
                          syncTest ? std::optional<std::uint64_t>(seed) : std::nullopt, plain);
            const QByteArray where = QByteArray("game ") + QByteArray::number(game);
            QVERIFY2(rolled.wrong == 0 && rolled.boundaries == int(plain.states.size()), where);
            QVERIFY2(sameEnd(rolled, plain), where);
        }
    }
};

// A paddle hit shown on the prediction, then taken away by the other
// player's press that comes late: the hit is told once, when it was shown,
// and never again; from the correction on, what is told is the corrected
// game's, each event once.
void RollbackTest::aCorrectionTellsNoEventTwice()
{
    const GameSetup& setup = setupOf(0);
    const std::int64_t tick = setup.tickInterval;
    const Match start = started(setup, 77);
    const std::vector<Told> predicted = eventsByMoment(start, {}, 20000);
    // A hit of player 2's paddle, and a press that moves it away in time.
    for (const Told& hit : predicted) {
        if (hit.event.kind != GameEventKind::PaddleHit || hit.event.player != 2 || hit.at < 4000)
            continue;
        for (const auto direction : {PaddleDirection::Left, PaddleDirection::Right}) {
            const std::vector<TimedInput> late{
                {hit.at - 6 * tick, {Match::Input::Press, 2, direction}}};
            const std::vector<Told> corrected = eventsByMoment(start, late, hit.at + 2000);
            const auto sameHit = [&](const Told& t) {
                return t.at == hit.at && t.event.kind == GameEventKind::PaddleHit &&
                       t.event.player == 2;
            };
            if (std::any_of(corrected.begin(), corrected.end(), sameHit))
                continue;

            const std::int64_t shown = hit.at + 20;
            Rollback rollback(start, tick);
            Match::Events before, after;
            for (std::int64_t at = start.now(); at < shown; at = std::min(at + 10, shown))
                rollback.advanceTo(std::min(at + 10, shown), &before);
            rollback.add(late[0]);
            for (std::int64_t at = shown; at < hit.at + 2000; at += 10)
                rollback.advanceTo(at + 10, &after);
            QVERIFY(rollback.rollbacks() == 1);
            QVERIFY(sameEvents(before, eventsOf(predicted, -1, shown)));
            QVERIFY(sameEvents(after, eventsOf(corrected, shown, hit.at + 2000)));
            return;
        }
    }
    QFAIL("no paddle hit that a press could take away");
}

QTEST_GUILESS_MAIN(RollbackTest)
#include "tst_rollback.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Two ends of a network game in one process: each its own match on its own
// network clock, joined by an in-memory link that delays, jitters, loses and
// reorders what it carries. No windows and no event loop: the ends play on
// bare matches in virtual time.

#include "game/Match.h"
#include "game/ReplayFile.h"
#include "net/GameView.h"
#include "net/NetworkGame.h"
#include "setup/MainScreen.h"

#include <QSet>
#include <QTest>
#include <deque>
#include <map>
#include <random>

Q_DECLARE_METATYPE(net::Inputs)

namespace {

std::int64_t simNow = 0; // the real time both machines share, in ms

struct LinkConditions {
    int delay = 0;      // ms each way
    int jitter = 0;     // +/- ms
    double loss = 0;    // of messages that may be lost
    double reorder = 0; // of those, held back so that later ones overtake them
};

// One direction of the link. Reliable messages come late but whole and in
// order; the others may be lost, late or overtaken, as over UDP.
class MemoryLink : public net::Link {
public:
    MemoryLink(LinkConditions conditions, std::uint64_t seed)
        : c_(conditions)
        , random_(seed)
    {
    }

    void send(const net::Message& message, bool reliable) override
    {
        std::uniform_int_distribution<int> jitter(-c_.jitter, c_.jitter);
        std::uniform_real_distribution<double> chance(0, 1);
        std::int64_t at = simNow + c_.delay + jitter(random_);
        if (reliable) {
            at = std::max(at, lastReliable_);
            lastReliable_ = at;
        } else {
            if (chance(random_) < c_.loss) {
                ++lost;
                return;
            }
            if (chance(random_) < c_.reorder)
                at += 2 * c_.jitter + 20;
        }
        queue_.insert({at, net::encode(message)});
        ++sent;
    }

    // What has arrived by now, decoded as the receiver decodes it.
    std::vector<net::Message> arrived()
    {
        std::vector<net::Message> messages;
        while (!queue_.empty() && queue_.begin()->first <= simNow) {
            const auto decoded = net::decode(queue_.begin()->second);
            queue_.erase(queue_.begin());
            if (const auto* message = std::get_if<net::Message>(&decoded))
                messages.push_back(*message);
            else
                ++undecodable;
        }
        return messages;
    }

    std::optional<std::int64_t> nextArrival() const
    {
        if (queue_.empty())
            return std::nullopt;
        return queue_.begin()->first;
    }

    int sent = 0, lost = 0, undecodable = 0;

private:
    LinkConditions c_;
    std::mt19937_64 random_;
    std::multimap<std::int64_t, std::vector<std::uint8_t>> queue_;
    std::int64_t lastReliable_ = 0;
};

// A player at one end: now and then a paddle press or release, in the random
// rhythm of a person, through the field's own paddle intents; sometimes a pause.
class ScriptedPlayer {
public:
    ScriptedPlayer(int player, std::uint64_t seed, bool pauses)
        : player_(player)
        , random_(seed)
        , pauses_(pauses)
    {
        next_ = gap();
    }

    void act(const std::function<void(const Match::Input& input)>& request)
    {
        while (simNow >= next_) {
            const int choice = int(random_() % 10);
            if (pauses_ && choice == 0 && !pausedOnce_ && simNow > 20000) {
                request({Match::Input::Pause, std::uint8_t(player_)});
                unpauseAt_ = simNow + 700;
                pausedOnce_ = true;
            } else if (choice < 4) {
                request({Match::Input::Press, std::uint8_t(player_), PaddleDirection::Left});
            } else if (choice < 8) {
                request({Match::Input::Press, std::uint8_t(player_), PaddleDirection::Right});
            } else {
                request({Match::Input::Release, std::uint8_t(player_)});
            }
            next_ += gap();
        }
        if (unpauseAt_ >= 0 && simNow >= unpauseAt_) {
            request({Match::Input::Pause, std::uint8_t(player_)});
            unpauseAt_ = -1;
        }
    }

    std::int64_t nextAction() const
    {
        return unpauseAt_ >= 0 ? std::min(next_, unpauseAt_) : next_;
    }

private:
    std::int64_t gap() { return 30 + std::int64_t(random_() % 400); }

    int player_;
    std::mt19937_64 random_;
    bool pauses_;
    bool pausedOnce_ = false;
    std::int64_t next_;
    std::int64_t unpauseAt_ = -1;
};

struct Applied {
    std::uint32_t tick;
    Match::Input input;
};

struct Outcome {
    std::map<std::uint32_t, std::uint64_t> hashes;
    std::uint64_t finalHash = 0;
    QString result, score;
    std::int64_t stalledMs = 0;
    std::vector<Applied> applied;
    bool outOfStep = false;
    std::string replayFile; // the round's replay as a file
};

// How a game ended, in words both ends and the local game share.
QString resultOf(const GameEvent& end)
{
    return end.player == 0 ? QStringLiteral("tie")
                           : QStringLiteral("player %1 wins").arg(end.player);
}

QString scoreOf(const GameEvent& end)
{
    return QStringLiteral("%1 : %2").arg(end.score[0]).arg(end.score[1]);
}

// One end of the game: a bare match, its player's requests and its round.
struct End : net::GameView {
    explicit End(int player)
        : player(player)
    {
    }

    int player;
    Match game;
    std::function<void(const Match::Input& input)> requests;
    std::unique_ptr<net::NetworkGame> round;
    std::unique_ptr<ScriptedPlayer> script;
    Outcome outcome;

    Match& match() override { return game; }
    void setRequests(std::function<void(const Match::Input& input)> to) override
    {
        requests = std::move(to);
    }
    void open() override {}
    void present(const Match::Events& events) override
    {
        for (const GameEvent& event : events)
            if (event.kind == GameEventKind::GameEnd) {
                outcome.result = resultOf(event);
                outcome.score = scoreOf(event);
            }
    }

    void begin(const net::Start& start, net::Link& link)
    {
        round =
            std::make_unique<net::NetworkGame>(start, player, link, *this, [] { return simNow; });
        round->onApplied = [this](std::uint32_t tick, const Match::Input& input) {
            outcome.applied.push_back({tick, input});
        };
        round->onOutOfStep = [this] { outcome.outOfStep = true; };
        round->begin();
    }

    bool done() const { return round && round->ended(); }

    void finishRound()
    {
        outcome.hashes = round->hashes();
        outcome.finalHash = round->finalHash().value_or(0);
        outcome.stalledMs = round->stalledMs();
        outcome.replayFile = ReplayFile::write(round->replay());
        round->finish();
        round.reset();
    }
};

struct GameScript {
    GameSetup setup;
    std::uint64_t seed;
    LinkConditions link;
    bool pauses = false;
};

// Plays one whole game between the two ends; both start from the host's Start.
std::pair<Outcome, Outcome> playNetworkGame(End& host, End& guest, const GameScript& script,
                                            std::uint16_t round, int delay)
{
    simNow = 0;
    MemoryLink toGuest(script.link, script.seed * 3 + 1);
    MemoryLink toHost(script.link, script.seed * 3 + 2);
    host.outcome = {};
    guest.outcome = {};
    guest.round.reset();

    net::Start start{round, script.seed, std::uint8_t(delay),
                     net::asPlayedBothSides(script.setup, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest);
    host.script = std::make_unique<ScriptedPlayer>(1, script.seed * 7 + 1, script.pauses);
    guest.script = std::make_unique<ScriptedPlayer>(2, script.seed * 7 + 2, script.pauses);

    auto deliver = [](End& end, MemoryLink& link, MemoryLink& back) {
        for (const net::Message& message : link.arrived()) {
            if (const auto* s = std::get_if<net::Start>(&message)) {
                end.begin(*s, back);
            } else if (end.round) {
                if (!end.round->receive(message))
                    QTest::qFail("an honest message was refused", __FILE__, __LINE__);
            }
        }
    };

    const std::int64_t limit = 10 * 60 * 1000;
    while (!(host.done() && guest.done()) && simNow < limit) {
        deliver(host, toHost, toGuest);
        deliver(guest, toGuest, toHost);
        for (End* end : {&host, &guest}) {
            if (!end->round || end->round->ended())
                continue;
            end->script->act(end->requests);
            end->round->run();
        }
        // On to the next moment anything can happen.
        std::int64_t next = simNow + 1000;
        for (MemoryLink* link : {&toHost, &toGuest})
            if (const auto at = link->nextArrival())
                next = std::min(next, *at);
        for (End* end : {&host, &guest}) {
            if (!end->round || end->round->ended())
                continue;
            const std::int64_t wait = end->round->msUntilNext();
            if (wait >= 0)
                next = std::min(next, simNow + wait);
            next = std::min(next, end->script->nextAction());
        }
        simNow = std::max(simNow + 1, next);
    }
    if (simNow >= limit)
        QTest::qFail("the network game never ended", __FILE__, __LINE__);
    host.finishRound();
    guest.finishRound();
    return {host.outcome, guest.outcome};
}

// The same game on one machine, on a bare match: the same seed, and the same
// requests carried out at the same ticks' moments.
Outcome playLocalGame(const GameScript& script, const std::vector<Applied>& applied)
{
    std::vector<Match::TimedInput> inputs;
    for (const Applied& a : applied)
        inputs.push_back({std::int64_t(a.tick) * script.setup.tickInterval, a.input});
    Match match = net::startAlike(script.seed);
    Match::Events events;
    match.start(script.setup, &events);
    Outcome outcome;
    std::size_t next = 0;
    const auto ended = [&] {
        for (const GameEvent& event : events)
            if (event.kind == GameEventKind::GameEnd) {
                outcome.finalHash = match.hash();
                outcome.result = resultOf(event);
                outcome.score = scoreOf(event);
                return true;
            }
        return false;
    };
    // One input or one timer at a time, so that the end's moment is where it stops.
    while (!ended() && match.now() < 10 * 60 * 1000) {
        const auto due = match.nextDue();
        if (next < inputs.size() && (!due || inputs[next].at <= *due)) {
            match.advanceBefore(inputs[next].at, &events);
            match.apply(inputs[next].input, &events);
            ++next;
        } else if (!due || !match.step(*due, &events)) {
            break;
        }
    }
    if (outcome.result.isEmpty())
        QTest::qFail("the local game never ended", __FILE__, __LINE__);
    return outcome;
}

} // namespace

class NetLockstepTest : public QObject {
    Q_OBJECT

private slots:
    void gamesStayInStep_data();
    void gamesStayInStep();
    void outOfStepIsSeen();
    void peerInputsChecked_data();
    void peerInputsChecked();
    void resendsWhatIsUnacknowledged();
    void clockHoldsAtTheLimit();
};

void NetLockstepTest::gamesStayInStep_data()
{
    QTest::addColumn<int>("mode"); // 0 Party, 1 Bounce, 2 Classic, 3 Custom Rules
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("latency"); // ms each way
    QTest::addColumn<int>("jitter");  // +/- ms
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("reorder");
    QTest::addColumn<int>("delay"); // input delay, ticks
    QTest::newRow("party, lossy link") << 0 << 200 << 40 << 15 << 0.08 << 0.02 << 3;
    QTest::newRow("bounce, lossy link") << 1 << 200 << 40 << 15 << 0.08 << 0.02 << 4;
    // A lost ball 0 opens a new round: a countdown inside a ball tick.
    QTest::newRow("classic, lossy link") << 2 << 20 << 40 << 15 << 0.08 << 0.02 << 3;
    QTest::newRow("party, perfect link") << 0 << 20 << 0 << 0 << 0.0 << 0.0 << 2;
    QTest::newRow("bounce, perfect link") << 1 << 20 << 0 << 0 << 0.0 << 0.0 << 2;
    // The clock runs through the countdown only here: the Start message says so.
    QTest::newRow("custom rules, lossy link") << 3 << 20 << 40 << 15 << 0.08 << 0.02 << 3;
}

// Every game ends on both machines with the same hash every second and the
// same result; and it is exactly the game one machine plays with the same
// seed and the same requests at the same ticks.
void NetLockstepTest::gamesStayInStep()
{
    QFETCH(int, mode);
    QFETCH(int, games);
    QFETCH(int, latency);
    QFETCH(int, jitter);
    QFETCH(double, loss);
    QFETCH(double, reorder);
    QFETCH(int, delay);
    const LinkConditions link{latency, jitter, loss, reorder};

    End host(1), guest(2);
    std::int64_t stalled = 0, played = 0;
    int requests = 0;
    QSet<QString> scores;
    for (int game = 0; game < games; ++game) {
        GameScript script;
        // As the Custom Rules dialog makes it: six bouncing balls, two back every two seconds.
        static const GameSetup custom{.lastBall = 5,
                                      .tickInterval = 30,
                                      .regenPerTick = 2,
                                      .regenInterval = 2000,
                                      .ballsBounce = true,
                                      .randomSpeed = true,
                                      .clockInCountdown = true};
        const GameSetup* presets[] = {&MainScreen::party, &MainScreen::bounce, &MainScreen::classic,
                                      &custom};
        script.setup = *presets[mode];
        script.seed = 0x5eed0000u + std::uint64_t(game) * 7919u + std::uint64_t(mode);
        script.link = link;
        script.pauses = game % 10 == 3;
        const auto [a, b] = playNetworkGame(host, guest, script, std::uint16_t(game + 1), delay);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(!a.outOfStep && !b.outOfStep, qPrintable(QString("game %1").arg(game)));
        QCOMPARE(a.hashes, b.hashes);
        QVERIFY(a.hashes.size() >= 60);
        QCOMPARE(a.finalHash, b.finalHash);
        QCOMPARE(a.result, b.result);
        QCOMPARE(a.score, b.score);
        // Both ends saved the same replay file, and it plays out.
        QVERIFY(a.replayFile == b.replayFile);
        QVERIFY2(std::holds_alternative<Replay>(ReplayFile::read(a.replayFile)),
                 qPrintable(QString("game %1").arg(game)));
        stalled += a.stalledMs + b.stalledMs;
        requests += int(a.applied.size());
        scores.insert(a.score);
        played += 2 * 63000;

        // The local game: the same final state, result and score.
        const Outcome alone = playLocalGame(script, a.applied);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(alone.finalHash, a.finalHash);
        QCOMPARE(alone.result, a.result);
        QCOMPARE(alone.score, a.score);
    }
    qInfo("%d games, %d paddle requests carried out, %d different final scores; held at the "
          "limit %.2f %% of the time",
          games, requests, int(scores.size()), 100.0 * double(stalled) / double(played));
}

// A machine whose game went another way is told so, and says where.
void NetLockstepTest::outOfStepIsSeen()
{
    End host(1), guest(2);
    GameScript script;
    script.setup = MainScreen::party;
    script.seed = 42;
    // The guest's game serves differently: a different random source.
    net::Start start{1, 42, 2, net::asPlayedBothSides(script.setup, 0)};
    simNow = 0;
    MemoryLink toGuest({}, 1), toHost({}, 2);
    host.begin(start, toGuest);
    net::Start other = start;
    other.seed = 43;
    guest.begin(other, toHost);
    host.script = std::make_unique<ScriptedPlayer>(1, 1, false);
    guest.script = std::make_unique<ScriptedPlayer>(2, 2, false);
    for (; simNow < 6000 && !(host.outcome.outOfStep && guest.outcome.outOfStep); ++simNow) {
        for (auto [end, link] : {std::pair{&host, &toHost}, std::pair{&guest, &toGuest}}) {
            for (const net::Message& message : link->arrived())
                end->round->receive(message);
            end->round->run();
        }
    }
    QVERIFY(host.outcome.outOfStep);
    QVERIFY(guest.outcome.outOfStep);
    // The balls are served after the three-second countdown; the next hash tells.
    QVERIFY2(simNow <= 4100, qPrintable(QString("seen at %1 ms").arg(simNow)));
    for (End* end : {&host, &guest}) {
        end->round->endHere();
        end->round->finish();
        end->round.reset();
    }
}

namespace {
net::Inputs inputsFrom(std::uint32_t first, std::vector<std::uint8_t> bytes,
                       std::uint16_t round = 1)
{
    net::Inputs inputs;
    inputs.round = round;
    inputs.firstTick = first;
    inputs.count = std::uint8_t(bytes.size());
    std::copy(bytes.begin(), bytes.end(), inputs.ticks.begin());
    return inputs;
}
} // namespace

void NetLockstepTest::peerInputsChecked_data()
{
    // The peer sent ticks 3 to 5 as 1, 2, 1 (delay 2: ticks 1 and 2 are empty
    // on both sides); this machine has recorded ticks 3 to 6.
    QTest::addColumn<net::Inputs>("next");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<std::uint32_t>("knownThrough");
    QTest::newRow("the same again") << inputsFrom(3, {1, 2, 1}) << true << 5u;
    QTest::newRow("overlapping, one more") << inputsFrom(4, {2, 1, 2}) << true << 6u;
    QTest::newRow("after a gap: sent again later") << inputsFrom(7, {1}) << true << 5u;
    QTest::newRow("another round's straggler") << inputsFrom(6, {1}, 2) << true << 5u;
    QTest::newRow("contradicts a known tick") << inputsFrom(5, {2, 1}) << false << 5u;
    QTest::newRow("changes an empty tick") << inputsFrom(2, {1, 1, 2}) << false << 5u;
    QTest::newRow("tick 0") << inputsFrom(0, {0}) << false << 5u;
    QTest::newRow("far beyond this machine") << inputsFrom(100, {1}) << false << 5u;
    QTest::newRow("at the end of the tick count")
        << inputsFrom(0xffffffe0u, std::vector<std::uint8_t>(32, 1)) << false << 5u;
}

// Whatever the peer sends, what is known never changes and never grows by
// the peer's say beyond what an honest peer could have.
void NetLockstepTest::peerInputsChecked()
{
    QFETCH(net::Inputs, next);
    QFETCH(bool, accepted);
    QFETCH(std::uint32_t, knownThrough);
    net::Lockstep lockstep(1, 2);
    for (std::uint8_t bits : {1, 1, 2, 2})
        lockstep.recordLocal(bits);
    QVERIFY(lockstep.receive(inputsFrom(3, {1, 2, 1})));
    QCOMPARE(lockstep.receive(next), accepted);
    QCOMPARE(lockstep.knownThrough(), knownThrough);
    const std::uint8_t peer[] = {0, 0, 0, 1, 2, 1, 2};
    for (std::uint32_t tick = 1; tick <= knownThrough; ++tick)
        QCOMPARE(lockstep.at(tick)[1], peer[tick]);
}

void NetLockstepTest::resendsWhatIsUnacknowledged()
{
    net::Lockstep lockstep(7, 3);
    QVERIFY(!lockstep.unacknowledged()); // the empty ticks need no sending
    for (int i = 0; i < 40; ++i)
        lockstep.recordLocal(std::uint8_t(i % 3));
    auto first = lockstep.unacknowledged();
    QVERIFY(first);
    QCOMPARE(first->firstTick, 4u);
    QCOMPARE(int(first->count), net::maxInputs);
    QCOMPARE(first->round, std::uint16_t(7));
    QVERIFY(lockstep.receive(net::Ack{7, 30}));
    auto rest = lockstep.unacknowledged();
    QVERIFY(rest);
    QCOMPARE(rest->firstTick, 30u);
    QCOMPARE(int(rest->count), 14);
    QCOMPARE(rest->ticks[0], std::uint8_t((30 - 4) % 3));
    // An older acknowledgement that arrives late takes nothing back.
    QVERIFY(lockstep.receive(net::Ack{7, 10}));
    QCOMPARE(lockstep.unacknowledged()->firstTick, 30u);
    // An acknowledgement of ticks never sent is a lie.
    QVERIFY(!lockstep.receive(net::Ack{7, 45}));
    QVERIFY(lockstep.receive(net::Ack{7, 44}));
    QVERIFY(!lockstep.unacknowledged());
}

// Virtual time follows real time up to the limit, stands there while the limit
// stays, and goes on from there when it moves: the time held is not made up.
void NetLockstepTest::clockHoldsAtTheLimit()
{
    std::int64_t real = 1000;
    net::NetworkClock clock([&] { return real; });
    // The moments a 50 ms tick has reached so far.
    const auto fired = [&clock] {
        std::vector<std::int64_t> moments;
        for (std::int64_t at = 50; at <= clock.now(); at += 50)
            moments.push_back(at);
        return moments;
    };
    clock.setLimit(120);

    real += 100;
    QCOMPARE(fired(), (std::vector<std::int64_t>{50, 100}));
    QCOMPARE(clock.msUntil(150), std::int64_t(-1)); // the next, at 150, lies past the limit
    real += 100;                                    // 200 ms of real time, but the limit is 120
    QCOMPARE(fired().size(), std::size_t(2));
    QCOMPARE(clock.msUntil(150), std::int64_t(-1));
    real += 250;
    QCOMPARE(clock.heldMs(), std::int64_t(330)); // held since real 1120, when it reached 120
    clock.setLimit(1000);
    QCOMPARE(clock.heldMs(), std::int64_t(0));
    // Virtual 120 now is real 1450: the next tick, at 150, is 30 ms away.
    QCOMPARE(clock.stalledMs(), std::int64_t(330));
    QCOMPARE(clock.msUntil(150), std::int64_t(30));
    real += 30;
    QCOMPARE(fired(), (std::vector<std::int64_t>{50, 100, 150}));
}

QTEST_MAIN(NetLockstepTest)
#include "tst_net_lockstep.moc"

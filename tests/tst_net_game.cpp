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
#include "net/InputExchange.h"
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

struct Outcome {
    std::map<std::uint32_t, std::uint64_t> hashes;
    std::uint64_t finalHash = 0;
    QString result, score;
    std::int64_t stalledMs = 0;
    int rollbacks = 0;
    std::int64_t longestRollbackMs = 0;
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

    void begin(const net::Start& start, net::Link& link, int delay = 0)
    {
        round = std::make_unique<net::NetworkGame>(start, player, delay, link, *this,
                                                   [] { return simNow; });
        round->onOutOfStep = [this] { outcome.outOfStep = true; };
        round->begin();
    }

    bool done() const { return round && round->ended(); }

    void finishRound()
    {
        outcome.hashes = round->hashes();
        outcome.finalHash = round->finalHash().value_or(0);
        outcome.stalledMs = round->stalledMs();
        outcome.rollbacks = round->rollbacks();
        outcome.longestRollbackMs = round->longestRollbackMs();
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

    net::Start start{round, script.seed, net::asPlayedBothSides(script.setup, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest, delay);
    host.script = std::make_unique<ScriptedPlayer>(1, script.seed * 7 + 1, script.pauses);
    guest.script = std::make_unique<ScriptedPlayer>(2, script.seed * 7 + 2, script.pauses);

    auto deliver = [delay](End& end, MemoryLink& link, MemoryLink& back) {
        for (const net::Message& message : link.arrived()) {
            if (const auto* s = std::get_if<net::Start>(&message)) {
                end.begin(*s, back, delay);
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

// What has come over the two links by now, to the ends it came to: the guest
// begins, `ahead` ms on, when the host's Start comes.
void deliver(End& host, End& guest, MemoryLink& toGuest, MemoryLink& toHost, int ahead = 0)
{
    for (const net::Message& message : toGuest.arrived())
        if (const auto* s = std::get_if<net::Start>(&message)) {
            guest.round =
                std::make_unique<net::NetworkGame>(*s, 2, 0, toHost, guest, [] { return simNow; });
            guest.round->startAhead(ahead);
            guest.round->begin();
        } else if (guest.round && !guest.round->receive(message)) {
            QTest::qFail("an honest message was refused", __FILE__, __LINE__);
        }
    for (const net::Message& message : toHost.arrived())
        if (!host.round->receive(message))
            QTest::qFail("an honest message was refused", __FILE__, __LINE__);
}

// Plays one Party game to its end over a link of 20 ms each way, a millisecond at a time.
// What comes to the host passes `tamper` first, which may hold back, change or add to it;
// `watch` looks on after every millisecond.
void playThrough(End& host, End& guest,
                 const std::function<void(std::vector<net::Message>& arriving)>& tamper,
                 const std::function<void()>& watch)
{
    simNow = 0;
    MemoryLink toGuest({20, 0, 0, 0}, 1), toHost({20, 0, 0, 0}, 2);
    const net::Start start{1, 77, net::asPlayedBothSides(MainScreen::party, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest);
    host.script = std::make_unique<ScriptedPlayer>(1, 11, false);
    guest.script = std::make_unique<ScriptedPlayer>(2, 12, false);
    for (; simNow < 120000 && !(host.done() && guest.done()); ++simNow) {
        for (const net::Message& message : toGuest.arrived())
            if (const auto* s = std::get_if<net::Start>(&message))
                guest.begin(*s, toHost);
            else if (guest.round && !guest.round->receive(message))
                QTest::qFail("an honest message was refused", __FILE__, __LINE__);
        std::vector<net::Message> arriving = toHost.arrived();
        tamper(arriving);
        for (const net::Message& message : arriving)
            host.round->receive(message);
        for (End* end : {&host, &guest})
            if (end->round && !end->round->ended()) {
                end->script->act(end->requests);
                end->round->run();
            }
        watch();
    }
    if (!(host.done() && guest.done()))
        QTest::qFail("the network game never ended", __FILE__, __LINE__);
}

} // namespace

class NetGameTest : public QObject {
    Q_OBJECT

private slots:
    void gamesStayInStep_data();
    void gamesStayInStep();
    void ownInputAtOnce();
    void heldKeySendsNothingMore_data();
    void heldKeySendsNothingMore();
    void clocksKeptInStep_data();
    void clocksKeptInStep();
    void waitsBeyondThePrediction();
    void outOfStepIsSeen();
    void badPeerKeepsMemoryFlat();
    void lateHashIsCompared_data();
    void lateHashIsCompared();
    void peerInputsChecked_data();
    void peerInputsChecked();
    void resendsWhatIsUnacknowledged();
    void clockHoldsAtTheLimit();
    void clockSlowsDown();
};

void NetGameTest::gamesStayInStep_data()
{
    QTest::addColumn<int>("mode"); // 0 Party, 1 Bounce, 2 Classic, 3 Custom Rules
    QTest::addColumn<int>("games");
    QTest::addColumn<int>("latency"); // ms each way
    QTest::addColumn<int>("jitter");  // +/- ms
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("reorder");
    QTest::addColumn<int>("delay"); // network delay, ticks
    QTest::newRow("party, lossy link") << 0 << 200 << 40 << 15 << 0.08 << 0.02 << 0;
    QTest::newRow("bounce, lossy link") << 1 << 200 << 40 << 15 << 0.08 << 0.02 << 1;
    // A lost ball 0 opens a new round: a countdown inside a ball tick.
    QTest::newRow("classic, lossy link") << 2 << 20 << 40 << 15 << 0.08 << 0.02 << 0;
    QTest::newRow("party, perfect link") << 0 << 20 << 0 << 0 << 0.0 << 0.0 << 0;
    QTest::newRow("bounce, perfect link") << 1 << 20 << 0 << 0 << 0.0 << 0.0 << 0;
    QTest::newRow("party, hard link") << 0 << 40 << 150 << 30 << 0.10 << 0.01 << 0;
    QTest::newRow("party, hard link, delay 3") << 0 << 20 << 150 << 30 << 0.10 << 0.01 << 3;
    // The clock runs through the countdown only here: the Start message says so.
    QTest::newRow("custom rules, lossy link") << 3 << 20 << 40 << 15 << 0.08 << 0.02 << 2;
}

// Every game ends on both machines with the same hash every second and the
// same result; and it is exactly the game its replay plays on one machine.
void NetGameTest::gamesStayInStep()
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
    std::int64_t stalled = 0, played = 0, longest = 0;
    int requests = 0, rollbacks = 0;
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
        const QByteArray where = "game " + QByteArray::number(game);
        QVERIFY2(!a.outOfStep && !b.outOfStep, where);
        QCOMPARE(a.hashes, b.hashes);
        QVERIFY(a.hashes.size() >= 60);
        QCOMPARE(a.finalHash, b.finalHash);
        QCOMPARE(a.result, b.result);
        QCOMPARE(a.score, b.score);
        // Both ends saved the same replay file, and on one machine it plays
        // out to the same end and final state.
        QVERIFY(a.replayFile == b.replayFile);
        const auto replay = ReplayFile::read(a.replayFile);
        QVERIFY2(std::holds_alternative<Replay>(replay), where);
        QVERIFY2(replay::playsOut(std::get<Replay>(replay)), where);
        QCOMPARE(std::get<Replay>(replay).result.finalHash, a.finalHash);
        stalled += a.stalledMs + b.stalledMs;
        requests += int(std::get<Replay>(replay).inputs.size());
        rollbacks += a.rollbacks + b.rollbacks;
        longest = std::max({longest, a.longestRollbackMs, b.longestRollbackMs});
        scores.insert(a.score);
        played += 2 * 63000;
        // Corrections never reach back further than the prediction may run.
        QVERIFY2(a.longestRollbackMs <=
                     (net::NetworkGame::predictedTicks + 1) * script.setup.tickInterval,
                 where);
    }
    // Both players press keys through a link that takes time: the other's
    // inputs come late and the match is corrected.
    if (latency > 0)
        QVERIFY(rollbacks > 0);
    qInfo("%d games, %d inputs, %d different final scores; held at the limit %.2f %% of the "
          "time; %.2f corrections a second, the longest %lld ms",
          games, requests, int(scores.size()), 100.0 * double(stalled) / double(played),
          1000.0 * rollbacks / double(played), static_cast<long long>(longest));
}

// A player's own press takes effect on their own machine at the moment they
// made it, whatever the link: the paddle moves as in a local game.
void NetGameTest::ownInputAtOnce()
{
    End host(1), guest(2);
    simNow = 0;
    MemoryLink toGuest({150, 0, 0, 0}, 1), toHost({150, 0, 0, 0}, 2);
    const net::Start start{1, 99, net::asPlayedBothSides(MainScreen::party, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest);
    Match local = net::startAlike(99);
    local.start(start.settings);
    const Match::Input press{Match::Input::Press, 1, PaddleDirection::Left};
    double pressedAt = 0;
    for (; simNow <= 5000; ++simNow) {
        deliver(host, guest, toGuest, toHost);
        if (simNow == 3777) {
            local.advanceTo(host.round->clock().now());
            pressedAt = local.paddleLeft[1];
            host.requests(press);
            local.apply(press);
        }
        for (End* end : {&host, &guest})
            if (end->round)
                end->round->run();
        local.advanceTo(host.round->match().now());
        QCOMPARE(host.round->match().paddleLeft[1], local.paddleLeft[1]);
    }
    QVERIFY2(local.paddleLeft[1] < pressedAt, local.dump().c_str()); // it moved
    QVERIFY(host.round->match().now() > 4500);
    for (End* end : {&host, &guest}) {
        end->round->endHere();
        end->round->finish();
    }
}

// Only a change of what a player holds goes to the other machine: a held
// key's auto-repeat sends nothing, whichever paddle the player drives and
// with a network delay too, where a release may come before its press has
// taken effect. Both machines see the guest's paddle do what its keys did.
void NetGameTest::heldKeySendsNothingMore_data()
{
    QTest::addColumn<int>("delay"); // ticks
    QTest::newRow("no delay") << 0;
    QTest::newRow("a delay of 3 ticks") << 3;
}

void NetGameTest::heldKeySendsNothingMore()
{
    QFETCH(int, delay);
    End host(1), guest(2);
    simNow = 0;
    MemoryLink toGuest({40, 0, 0, 0}, 1), toHost({40, 0, 0, 0}, 2);
    const net::Start start{1, 5, net::asPlayedBothSides(MainScreen::party, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest, delay);
    // The guest's own keys give player 1's intents, as on its field.
    const Match::Input left{Match::Input::Press, 1, PaddleDirection::Left};
    const Match::Input right{Match::Input::Press, 1, PaddleDirection::Right};
    const Match::Input release{Match::Input::Release, 1};
    double stoppedAt = 0;
    for (; simNow <= 6000; ++simNow) {
        for (const net::Message& message : toGuest.arrived())
            if (const auto* s = std::get_if<net::Start>(&message))
                guest.begin(*s, toHost, delay);
            else
                guest.round->receive(message);
        for (const net::Message& message : toHost.arrived())
            host.round->receive(message);
        if (simNow == 3600 || simNow == 5000)
            guest.requests(simNow == 3600 ? left : right);
        else if (simNow > 3600 && simNow < 4600 && (simNow - 3600) % 33 == 0)
            guest.requests(left);                  // auto-repeat
        else if (simNow == 4600 || simNow == 5010) // before the press takes effect, delayed
            guest.requests(release);
        for (End* end : {&host, &guest})
            if (end->round)
                end->round->run();
        if (simNow == 5500)
            stoppedAt = guest.round->match().paddleLeft[2];
    }
    QCOMPARE(guest.round->match().paddleLeft[2], stoppedAt);
    QCOMPARE(host.round->match().paddleLeft[2], stoppedAt);
    for (End* end : {&guest, &host})
        end->round->endHere();
    const auto& played = guest.round->replay().inputs;
    QCOMPARE(std::count_if(played.begin(), played.end(),
                           [](const Match::TimedInput& input) {
                               return input.input.player == 2 &&
                                      input.input.kind != Match::Input::End;
                           }),
             4);
    for (End* end : {&host, &guest})
        end->round->finish();
}

// The guest starts later than the host by the Start's trip: the host, ahead,
// slows its clock a little until the two run within a tick of each other,
// without holding the game. A guest that knows the trip starts that far on,
// and the two run together from the start.
void NetGameTest::clocksKeptInStep_data()
{
    QTest::addColumn<int>("ahead");  // ms the guest's clock starts on
    QTest::addColumn<int>("settle"); // ms after which the clocks are within a tick
    QTest::newRow("the host slows down") << 0 << 10000;
    QTest::newRow("the guest starts on") << 120 << 0;
}

void NetGameTest::clocksKeptInStep()
{
    QFETCH(int, ahead);
    QFETCH(int, settle);
    End host(1), guest(2);
    simNow = 0;
    MemoryLink toGuest({120, 0, 0, 0}, 1), toHost({120, 0, 0, 0}, 2);
    const net::Start start{1, 7, net::asPlayedBothSides(MainScreen::party, 0)};
    toGuest.send(start, true);
    host.begin(start, toGuest);
    const std::int64_t tick = start.settings.tickInterval;
    std::int64_t worst = 0;
    for (; simNow <= 30000; ++simNow) {
        deliver(host, guest, toGuest, toHost, ahead);
        for (End* end : {&host, &guest})
            if (end->round)
                end->round->run();
        if (guest.round && simNow >= settle) {
            const auto apart = std::abs(host.round->clock().now() - guest.round->clock().now());
            worst = std::max(worst, apart);
        }
    }
    QVERIFY2(worst <= tick, qPrintable(QStringLiteral("%1 ms apart").arg(worst)));
    QCOMPARE(host.round->stalledMs(), std::int64_t(0));
    QCOMPARE(guest.round->stalledMs(), std::int64_t(0));
    for (End* end : {&host, &guest}) {
        end->round->endHere();
        end->round->finish();
    }
}

// With nothing from the other machine, the game runs 8 ticks past the last
// moment it has from there, then waits.
void NetGameTest::waitsBeyondThePrediction()
{
    End host(1);
    simNow = 0;
    MemoryLink nowhere({0, 0, 1.0, 0}, 1); // loses every message
    const net::Start start{1, 5, net::asPlayedBothSides(MainScreen::party, 0)};
    host.begin(start, nowhere);
    const std::int64_t limit = net::NetworkGame::predictedTicks * start.settings.tickInterval;
    for (; simNow <= 3000; simNow += 10)
        host.round->run();
    QCOMPARE(host.round->clock().now(), limit);
    QCOMPARE(host.round->msUntilNext(), std::int64_t(-1));
    QCOMPARE(host.round->stalledMs(), simNow - limit);
    // The other's moment comes: the game goes on from where it stood.
    net::Inputs inputs;
    inputs.round = 1;
    inputs.through = 1000;
    QVERIFY(host.round->receive(inputs));
    simNow += 100;
    host.round->run();
    QCOMPARE(host.round->clock().now(), limit + 100);
    host.round->endHere();
    host.round->finish();
}

// A machine whose game went another way is told so, and says where.
void NetGameTest::outOfStepIsSeen()
{
    End host(1), guest(2);
    GameScript script;
    script.setup = MainScreen::party;
    script.seed = 42;
    // The guest's game serves differently: a different random source.
    net::Start start{1, 42, net::asPlayedBothSides(script.setup, 0)};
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

// A peer that never sends its hash, and in the middle of the game sends 100,000 of another
// game, for seconds long past and seconds far ahead: what the host keeps to compare stays
// within the seconds it compares, all game long, and the game plays to its end in step.
void NetGameTest::badPeerKeepsMemoryFlat()
{
    End host(1), guest(2);
    constexpr std::uint32_t flood = 100000;
    std::size_t mostHashes = 0, mostDumps = 0;
    const auto tamper = [](std::vector<net::Message>& arriving) {
        std::erase_if(arriving, [](const net::Message& message) {
            return std::holds_alternative<net::Hash>(message);
        });
        if (simNow == 30000)
            for (std::uint32_t i = 0; i < flood; ++i) {
                // Seconds 1 to 15, then spread over all the others a 32-bit count can name.
                const std::uint32_t second = i < 15 ? i + 1 : 1000 + i * 42949;
                arriving.push_back(net::Hash{1, second, 0x0123456789abcdefull + i});
            }
    };
    const auto watch = [&] {
        mostHashes = std::max(mostHashes, host.round->peerHashesKept());
        mostDumps = std::max(mostDumps, host.round->dumpsKept());
    };
    playThrough(host, guest, tamper, watch);
    if (QTest::currentTestFailed())
        return;
    qInfo("kept at most %zu of the peer's hashes and %zu dumps of the match", mostHashes,
          mostDumps);
    constexpr std::size_t seconds = net::NetworkGame::comparedSeconds;
    QVERIFY2(mostHashes <= 2 * seconds + 2, qPrintable(QString::number(mostHashes)));
    QVERIFY2(mostDumps <= seconds + 1, qPrintable(QString::number(mostDumps)));
    QVERIFY(!host.outcome.outOfStep && !guest.outcome.outOfStep);
    QCOMPARE(host.round->finalHash(), guest.round->finalHash());
    QVERIFY(host.round->hashes().size() >= 60); // the game itself: every second of it
    for (End* end : {&host, &guest})
        end->round->finish();
}

// The peer's hashes come late: within the seconds compared, one that differs is still seen;
// far later than that, it is no longer compared.
void NetGameTest::lateHashIsCompared_data()
{
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<bool>("wrong"); // the peer's hash of second 5 differs from the host's
    QTest::addColumn<bool>("outOfStep");
    QTest::newRow("in time, right") << 0 << false << false;
    QTest::newRow("in time, wrong") << 0 << true << true;
    QTest::newRow("3 s late, right") << 3000 << false << false;
    QTest::newRow("3 s late, wrong") << 3000 << true << true;
    QTest::newRow("8 s late, wrong") << 8000 << true << true;
    const int tooLate = int(net::NetworkGame::comparedSeconds + 5) * 1000;
    QTest::newRow("far too late, wrong") << tooLate << true << false;
}

void NetGameTest::lateHashIsCompared()
{
    QFETCH(int, lateMs);
    QFETCH(bool, wrong);
    QFETCH(bool, outOfStep);
    End host(1), guest(2);
    std::multimap<std::int64_t, net::Hash> held;
    std::int64_t seenAt = -1;
    std::size_t mostHashes = 0, mostDumps = 0;
    const auto tamper = [&](std::vector<net::Message>& arriving) {
        for (auto message = arriving.begin(); message != arriving.end();) {
            if (auto* hash = std::get_if<net::Hash>(&*message)) {
                if (wrong && hash->second == 5)
                    hash->hash ^= 1;
                held.insert({simNow + lateMs, *hash});
                message = arriving.erase(message);
            } else {
                ++message;
            }
        }
        while (!held.empty() && held.begin()->first <= simNow) {
            arriving.push_back(held.begin()->second);
            held.erase(held.begin());
        }
    };
    const auto watch = [&] {
        if (seenAt < 0 && host.outcome.outOfStep)
            seenAt = simNow;
        mostHashes = std::max(mostHashes, host.round->peerHashesKept());
        mostDumps = std::max(mostDumps, host.round->dumpsKept());
    };
    playThrough(host, guest, tamper, watch);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(host.outcome.outOfStep, outOfStep);
    QVERIFY(!guest.outcome.outOfStep);
    if (outOfStep) // as soon as the peer's hash of second 5 came
        QVERIFY2(seenAt >= 5000 + lateMs && seenAt <= 5000 + lateMs + 500,
                 qPrintable(QString::number(seenAt)));
    // Nor is more kept while the game is out of step and compares nothing more.
    QVERIFY2(mostHashes <= 2 * net::NetworkGame::comparedSeconds + 2,
             qPrintable(QString::number(mostHashes)));
    QVERIFY2(mostDumps <= net::NetworkGame::comparedSeconds + 1,
             qPrintable(QString::number(mostDumps)));
    for (End* end : {&host, &guest})
        end->round->finish();
}

namespace {
using Entry = net::Inputs::Entry;

net::Inputs inputsFrom(std::uint32_t first, std::vector<Entry> entries, std::uint32_t through,
                       std::uint16_t round = 1)
{
    net::Inputs inputs;
    inputs.round = round;
    inputs.first = first;
    inputs.through = through;
    inputs.count = std::uint8_t(entries.size());
    std::copy(entries.begin(), entries.end(), inputs.entries.begin());
    return inputs;
}

constexpr Entry press{100, 0}, release{140, 1}, right{200, 0 | Entry::Right}, pausing{260, 3};
} // namespace

void NetGameTest::peerInputsChecked_data()
{
    // The peer sent its inputs 0 to 2 (press, release, right) and that it
    // has no more before 220.
    QTest::addColumn<net::Inputs>("next");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("fresh");
    QTest::addColumn<std::uint32_t>("through");
    QTest::newRow("the same again")
        << inputsFrom(0, {press, release, right}, 220) << true << 0 << 220u;
    QTest::newRow("overlapping, one more")
        << inputsFrom(1, {release, right, pausing}, 300) << true << 1 << 300u;
    QTest::newRow("a moment only") << inputsFrom(3, {}, 250) << true << 0 << 250u;
    QTest::newRow("an older moment, late") << inputsFrom(3, {}, 150) << true << 0 << 220u;
    QTest::newRow("after a gap: sent again later")
        << inputsFrom(4, {{300, 1}}, 400) << true << 0 << 220u;
    QTest::newRow("another round's straggler")
        << inputsFrom(3, {pausing}, 300, 2) << true << 0 << 220u;
    QTest::newRow("contradicts a known input")
        << inputsFrom(2, {{200, 0}}, 250) << false << 0 << 220u;
    QTest::newRow("before the moment it vouched for")
        << inputsFrom(3, {{219, 1}}, 250) << false << 0 << 220u;
}

// Whatever the peer sends, what is known never changes, and nothing comes
// for a moment it said was complete.
void NetGameTest::peerInputsChecked()
{
    QFETCH(net::Inputs, next);
    QFETCH(bool, accepted);
    QFETCH(int, fresh);
    QFETCH(std::uint32_t, through);
    net::InputExchange exchange(1);
    std::vector<Entry> got;
    QVERIFY(exchange.receive(inputsFrom(0, {press, release, right}, 220), got));
    QCOMPARE(got.size(), std::size_t(3));
    got.clear();
    QCOMPARE(exchange.receive(next, got), accepted);
    QCOMPARE(int(got.size()), fresh);
    QCOMPARE(exchange.peerThrough(), through);
    QCOMPARE(exchange.ack().next, std::uint32_t(3 + fresh));
}

void NetGameTest::resendsWhatIsUnacknowledged()
{
    net::InputExchange exchange(7);
    exchange.setLocalThrough(50);
    auto none = exchange.unacknowledged(4);
    QCOMPARE(int(none.count), 0); // nothing to send but the moment
    QCOMPARE(none.through, 50u);
    QCOMPARE(none.lead, std::int16_t(4));
    for (std::uint32_t i = 0; i < 40; ++i)
        exchange.addLocal({100 + 10 * i, std::uint8_t(i % 2)});
    exchange.setLocalThrough(600);
    const auto first = exchange.unacknowledged(0);
    QCOMPARE(first.first, 0u);
    QCOMPARE(int(first.count), net::maxInputs);
    QCOMPARE(first.round, std::uint16_t(7));
    // Cut short, it vouches only for the moments before the first it leaves out.
    QCOMPARE(first.through, 100u + 10 * 32);
    QVERIFY(exchange.receive(net::Ack{7, 30}));
    const auto rest = exchange.unacknowledged(0);
    QCOMPARE(rest.first, 30u);
    QCOMPARE(int(rest.count), 10);
    QCOMPARE(rest.entries[0], (Entry{400, 0}));
    QCOMPARE(rest.through, 600u);
    // An older acknowledgement that arrives late takes nothing back.
    QVERIFY(exchange.receive(net::Ack{7, 10}));
    QCOMPARE(exchange.unacknowledged(0).first, 30u);
    // An acknowledgement of inputs never sent is a lie.
    QVERIFY(!exchange.receive(net::Ack{7, 41}));
    QVERIFY(exchange.receive(net::Ack{7, 40}));
    QCOMPARE(int(exchange.unacknowledged(0).count), 0);
}

// Virtual time follows real time up to the limit, stands there while the limit
// stays, and goes on from there when it moves: the time held is not made up.
void NetGameTest::clockHoldsAtTheLimit()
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

// Slowed, virtual time runs that much slower from the moment it was slowed,
// and as fast again from the moment it is set back; a hold still counts.
void NetGameTest::clockSlowsDown()
{
    std::int64_t real = 0;
    net::NetworkClock clock([&] { return real; });
    clock.setLimit(100000);
    real = 1000;
    clock.setSlowdown(5);
    real = 3000;
    QCOMPARE(clock.now(), std::int64_t(1000 + 1900));
    QCOMPARE(clock.msUntil(3090), std::int64_t(200)); // 190 virtual ms at 95 %
    clock.setSlowdown(0);
    real = 4000;
    QCOMPARE(clock.now(), std::int64_t(3900));
    QCOMPARE(clock.stalledMs(), std::int64_t(0));
    clock.setSlowdown(5);
    real = 200000;
    QCOMPARE(clock.now(), std::int64_t(100000));
    QVERIFY(clock.heldMs() > 0);
}

QTEST_MAIN(NetGameTest)
#include "tst_net_game.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkGame.h"

#include "replay/RecentReplays.h"

#include <algorithm>
#include <cstdio>

namespace net {

namespace {

constexpr std::uint32_t finalSecond = 0xffffffffu;

} // namespace

GameSetup asPlayedBothSides(GameSetup setup, GameState::Integer regenPerTickHere)
{
    // A mode that keeps the regeneration per tick it has: the host's is sent,
    // so that both machines keep the same one.
    if (!setup.regenPerTick)
        setup.regenPerTick = regenPerTickHere;
    return setup;
}

Match startAlike(std::uint64_t seed)
{
    Match match;
    match.random.seed(seed);
    return match;
}

NetworkGame::NetworkGame(const Start& start, int localPlayer, Link& link, GameView& view,
                         std::function<std::int64_t()> realMs)
    : start_(start)
    , localPlayer_(localPlayer)
    , link_(link)
    , clock_(std::move(realMs))
    , lockstep_(start.round, start.inputDelay)
    , view_(view)
{
}

NetworkGame::~NetworkGame()
{
    finish();
}

const Match& NetworkGame::match() const
{
    return view_.match();
}

void NetworkGame::begin()
{
    if (begun_)
        return;
    begun_ = true;
    view_.setRequests([this](const Match::Input& input) { request(input); });
    Match& match = view_.match();
    match = startAlike(start_.seed);
    constexpr Replay::Driver network{Replay::DriverKind::Network};
    replay_ =
        replay::beginning(replay::programVersion(), start_.settings, match, {network, network});
    raiseLimit();

    view_.open();
    Match::Events events;
    match.start(start_.settings, &events);
    view_.present(events);
}

std::int64_t NetworkGame::nextTickAt() const
{
    return std::int64_t(ticks_ + 1) * start_.settings.tickInterval;
}

void NetworkGame::run()
{
    if (!begun_ || finished_ || ended_)
        return;
    const std::int64_t until = clock_.now();
    Match::Events events;
    bool over = false;
    while (!over && nextTickAt() <= until) {
        over = playTo(nextTickAt(), true, events);
        if (!over) {
            tick(events);
            over = ending(events);
        }
    }
    if (!over)
        over = playTo(until, false, events);
    view_.present(events);
    if (over)
        gameEnded();
}

bool NetworkGame::playTo(std::int64_t moment, bool beforeItsTimers, Match::Events& events)
{
    // One timer at a time: the game's end is the moment both machines hash.
    Match& match = view_.match();
    while (match.step(beforeItsTimers ? moment - 1 : moment, &events))
        if (ending(events))
            return true;
    match.timers.reach(moment);
    return false;
}

std::int64_t NetworkGame::msUntilNext() const
{
    if (!begun_ || ended_)
        return -1;
    std::int64_t next = nextTickAt();
    if (const auto due = view_.match().nextDue())
        next = std::min(next, *due);
    return clock_.msUntil(next);
}

void NetworkGame::endHere()
{
    if (!begun_ || ended_ || finished_)
        return;
    Match::Events events;
    replay::applyRecorded(replay_, view_.match(), {Match::Input::End}, &events);
    view_.present(events);
    ending(events);
    gameEnded();
}

bool NetworkGame::ending(const Match::Events& events)
{
    if (const auto end = replay::gameEndIn(events))
        end_ = end;
    return end_.has_value();
}

void NetworkGame::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (!begun_)
        return;
    view_.setRequests(nullptr);
}

bool NetworkGame::receive(const Message& message)
{
    if (const auto* inputs = std::get_if<Inputs>(&message)) {
        if (!lockstep_.receive(*inputs))
            return false;
        raiseLimit();
    } else if (const auto* ack = std::get_if<Ack>(&message)) {
        return lockstep_.receive(*ack);
    } else if (const auto* hash = std::get_if<Hash>(&message)) {
        if (hash->round != start_.round)
            return true;
        if (peerHashes_.count(hash->second) && peerHashes_[hash->second] != hash->hash)
            return false;
        peerHashes_[hash->second] = hash->hash;
        compareHash(hash->second);
    }
    return true;
}

void NetworkGame::raiseLimit()
{
    // The match may be played up to the last moment before the first tick
    // whose inputs are not yet known.
    const std::int64_t interval = start_.settings.tickInterval;
    clock_.setLimit((std::int64_t(lockstep_.knownThrough()) + 1) * interval - 1);
}

void NetworkGame::request(const Match::Input& input)
{
    switch (input.kind) {
    case Match::Input::Press:
        held_ = input.direction == PaddleDirection::Left ? Inputs::Left : Inputs::Right;
        break;
    case Match::Input::Release:
        held_ = 0; // either direction stops the paddle, as its keys do
        break;
    case Match::Input::End:
        escape_ = true;
        break;
    case Match::Input::Pause:
        pause_ = true;
        break;
    }
}

void NetworkGame::sendInputs()
{
    if (const auto inputs = lockstep_.unacknowledged())
        link_.send(*inputs, false);
    link_.send(lockstep_.ack(), false);
}

void NetworkGame::tick(Match::Events& events)
{
    const Match& match = view_.match();
    const std::uint32_t tick = ++ticks_;
    const std::int64_t now = std::int64_t(tick) * start_.settings.tickInterval;
    while (now >= std::int64_t(nextSecond_) * 1000) {
        const std::uint64_t hash = match.hash();
        ownHashes_[nextSecond_] = hash;
        ownDumps_[nextSecond_] = QString::fromStdString(match.dump());
        link_.send(Hash{start_.round, nextSecond_, hash}, true);
        compareHash(nextSecond_);
        ++nextSecond_;
    }

    lockstep_.recordLocal(
        std::uint8_t(held_ | (escape_ ? Inputs::Escape : 0) | (pause_ ? Inputs::Pause : 0)));
    escape_ = pause_ = false;
    sendInputs();

    // Both machines apply player 1's byte first.
    const auto bytes = lockstep_.at(tick);
    const std::uint8_t mine = bytes[0], theirs = bytes[1];
    const std::array<std::uint8_t, 2> byPlayer =
        localPlayer_ == 1 ? std::array{mine, theirs} : std::array{theirs, mine};
    currentTick_ = tick;
    for (int player : {1, 2})
        apply(player, byPlayer[std::size_t(player - 1)], events);
    for (int player : {1, 2})
        if (byPlayer[std::size_t(player - 1)] & Inputs::Pause)
            carryOut({Match::Input::Pause, std::uint8_t(player)}, events);
    if ((byPlayer[0] | byPlayer[1]) & Inputs::Escape) {
        for (int player : {1, 2})
            endedBy_[std::size_t(player - 1)] = byPlayer[std::size_t(player - 1)] & Inputs::Escape;
        carryOut({Match::Input::End}, events);
        return;
    }
    raiseLimit();
}

void NetworkGame::apply(int player, std::uint8_t bits, Match::Events& events)
{
    std::uint8_t wish = bits & (Inputs::Left | Inputs::Right);
    if (wish == (Inputs::Left | Inputs::Right))
        wish = 0;
    std::uint8_t& was = applied_[std::size_t(player - 1)];
    if (wish == was)
        return;
    // A press while paused does nothing; it takes effect once play goes on.
    if (wish != 0 && view_.match().paused)
        return;
    if (wish == 0) {
        carryOut({Match::Input::Release, std::uint8_t(player)}, events);
    } else {
        const auto direction =
            wish == Inputs::Left ? PaddleDirection::Left : PaddleDirection::Right;
        carryOut({Match::Input::Press, std::uint8_t(player), direction}, events);
    }
    was = wish;
}

void NetworkGame::carryOut(const Match::Input& input, Match::Events& events)
{
    replay::applyRecorded(replay_, view_.match(), input, &events);
    if (onApplied)
        onApplied(currentTick_, input);
}

void NetworkGame::compareHash(std::uint32_t second)
{
    const auto own = ownHashes_.find(second);
    const auto peer = peerHashes_.find(second);
    if (own == ownHashes_.end() || peer == peerHashes_.end() || outOfStep_)
        return;
    if (own->second != peer->second) {
        outOfStep_ = true;
        const QString dump = ownDumps_.count(second) ? ownDumps_[second] : QString();
        std::fprintf(stderr,
                     "vurod-bopple: out of step with the other player at %s %u: state hash here "
                     "%016llx, there %016llx; state here: %s\n",
                     second == finalSecond ? "the end, second" : "second",
                     second == finalSecond ? ticks_ * start_.settings.tickInterval / 1000 : second,
                     static_cast<unsigned long long>(own->second),
                     static_cast<unsigned long long>(peer->second), qPrintable(dump));
        if (onOutOfStep)
            onOutOfStep();
    }
    // What both sides agree on is no longer needed.
    ownDumps_.erase(ownDumps_.begin(), ownDumps_.lower_bound(second));
}

void NetworkGame::gameEnded()
{
    if (ended_)
        return;
    ended_ = true;
    stalledAtEnd_ = clock_.stalledMs();
    const Match& match = view_.match();
    const std::uint64_t hash = match.hash();
    finalHash_ = hash;
    ownHashes_[finalSecond] = hash;
    ownDumps_[finalSecond] = QString::fromStdString(match.dump());
    link_.send(Hash{start_.round, finalSecond, hash}, true);
    compareHash(finalSecond);
    if (end_) {
        replay_.result = replay::resultOf(match, *end_);
        replay::keep(replay_);
    }
}

} // namespace net

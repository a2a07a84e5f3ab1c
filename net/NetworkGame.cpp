// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkGame.h"

#include "replay/RecentReplays.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace net {

namespace {

constexpr std::uint32_t finalSecond = 0xffffffffu;

// How often, in ticks, this machine tells the other the moment it has
// reached, with its inputs not yet acknowledged; inputs themselves go out at
// once. Well inside the 8 ticks the other may run ahead, even after a lost
// message.
constexpr std::int64_t sendEveryTicks = 2;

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

namespace {

Inputs::Entry entryOf(const Match::TimedInput& timed)
{
    const Match::Input& input = timed.input;
    std::uint8_t bits = std::uint8_t(input.kind);
    if (input.kind == Match::Input::Press && input.direction == PaddleDirection::Right)
        bits |= Inputs::Entry::Right;
    if (timed.afterTimers)
        bits |= Inputs::Entry::AfterTimers;
    return {std::uint32_t(timed.at), bits};
}

Match::TimedInput timedOf(const Inputs::Entry& entry, int player)
{
    Match::Input input{Match::Input::Kind(entry.bits & Inputs::Entry::Kind), std::uint8_t(player)};
    if (entry.bits & Inputs::Entry::Right)
        input.direction = PaddleDirection::Right;
    return {entry.at, input, (entry.bits & Inputs::Entry::AfterTimers) != 0};
}

} // namespace

NetworkGame::NetworkGame(const Start& start, int localPlayer, int networkDelay, Link& link,
                         GameView& view, std::function<std::int64_t()> realMs)
    : start_(start)
    , localPlayer_(localPlayer)
    , delayMs_(std::int64_t(std::clamp(networkDelay, 0, 3)) * start.settings.tickInterval)
    , link_(link)
    , clock_(std::move(realMs))
    , exchange_(start.round)
    , view_(view)
{
}

NetworkGame::~NetworkGame()
{
    finish();
}

const Match& NetworkGame::match() const
{
    return rollback_ ? rollback_->match() : view_.match();
}

void NetworkGame::startAhead(std::int64_t ms)
{
    if (!begun_)
        clock_.startAt(std::clamp<std::int64_t>(ms, 0, predictedTicks * tickMs() / 2));
}

void NetworkGame::begin()
{
    if (begun_)
        return;
    begun_ = true;
    view_.setRequests([this](const Match::Input& input) { request(input); });
    Match match = startAlike(start_.seed);
    constexpr Replay::Driver network{Replay::DriverKind::Network};
    replay_ =
        replay::beginning(replay::programVersion(), start_.settings, match, {network, network});
    Match::Events events;
    match.start(start_.settings, &events);
    rollback_.emplace(match, tickMs());
    rollback_->onFinal = [this](std::int64_t at, const Match& final) { boundaryFinal(at, final); };
    raiseLimit();

    view_.match() = match;
    view_.open();
    view_.present(events);
}

void NetworkGame::run()
{
    if (!begun_ || finished_ || ended_)
        return;
    const std::int64_t now = clock_.now();
    exchange_.setLocalThrough(std::uint32_t(now));
    rollback_->confirm(std::min<std::int64_t>(now, exchange_.peerThrough()));
    Match::Events events;
    rollback_->advanceTo(now, &events);
    view_.match() = rollback_->match();
    view_.present(events);
    if (now >= nextSendAt_) {
        sendInputs();
        const std::int64_t interval = sendEveryTicks * tickMs();
        nextSendAt_ = (now / interval + 1) * interval;
    }
    if (const auto end = rollback_->finalEnd())
        gameEnded(*end);
}

std::int64_t NetworkGame::msUntilNext() const
{
    if (!begun_ || ended_)
        return -1;
    // While the match's timers run, the moment goes out with the run after
    // its time: a wake of its own for it would cost more than it brings.
    const auto due = rollback_->match().nextDue();
    return clock_.msUntil(due ? *due : nextSendAt_);
}

void NetworkGame::endHere()
{
    if (!begun_ || ended_ || finished_)
        return;
    // Nothing more comes from the other machine: what is played here is final,
    // but no longer compared.
    leaving_ = true;
    const std::int64_t now = clock_.now();
    rollback_->add({now, {Match::Input::End, std::uint8_t(localPlayer_)}, true});
    rollback_->confirm(std::numeric_limits<std::int64_t>::max());
    Match::Events events;
    rollback_->advanceTo(now, &events);
    view_.match() = rollback_->match();
    view_.present(events);
    if (const auto end = rollback_->finalEnd())
        gameEnded(*end);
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
        std::vector<Inputs::Entry> fresh;
        if (!exchange_.receive(*inputs, fresh))
            return false;
        if (inputs->round != start_.round)
            return true;
        const int peer = 3 - localPlayer_;
        if (rollback_)
            for (const Inputs::Entry& entry : fresh)
                rollback_->add(timedOf(entry, peer));
        keepPace(*inputs);
        raiseLimit();
        // A correction shows at once, not at the next tick.
        if (!fresh.empty())
            run();
    } else if (const auto* ack = std::get_if<Ack>(&message)) {
        return exchange_.receive(*ack);
    } else if (const auto* hash = std::get_if<Hash>(&message)) {
        // One far from the seconds compared is of no use: an honest peer's is near them.
        if (hash->round != start_.round || !compared(hash->second))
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
    clock_.setLimit(std::int64_t(exchange_.peerThrough()) + predictedTicks * tickMs());
}

void NetworkGame::keepPace(const Inputs& inputs)
{
    // Each side sees the other's moment late by the same trip, so half the
    // difference of what the two see is how far this clock runs ahead.
    const double sample = double(clock_.now() - std::int64_t(inputs.through));
    seenAhead_ = seenAhead_ ? *seenAhead_ * 0.8 + sample * 0.2 : sample;
    const double ahead = (*seenAhead_ - inputs.lead) / 2;
    if (ahead > double(tickMs()) / 2)
        clock_.setSlowdown(5);
    else if (ahead < double(tickMs()) / 8)
        clock_.setSlowdown(0);
}

std::int16_t NetworkGame::lead() const
{
    return std::int16_t(std::clamp(seenAhead_.value_or(0), -30000.0, 30000.0));
}

void NetworkGame::request(const Match::Input& input)
{
    if (!begun_ || ended_ || finished_)
        return;
    run(); // the match as it stands at this very moment
    if (ended_)
        return;
    // This machine's player, whichever of its drivers asked.
    Match::Input own = input;
    own.player = std::uint8_t(localPlayer_);
    const Match::TimedInput timed{clock_.now() + delayMs_, own, delayMs_ == 0};
    if (!changes(timed))
        return; // a held key's auto-repeat: nothing to send
    rollback_->add(timed);
    exchange_.addLocal(entryOf(timed));
    run();
    sendInputs(); // the sooner the other has it, the less it corrects
}

bool NetworkGame::changes(const Match::TimedInput& timed) const
{
    const Match::Input::Kind kind = timed.input.kind;
    if (kind != Match::Input::Press && kind != Match::Input::Release)
        return true;
    // The match as this player's input will find it: with their own inputs
    // still to take effect (a network delay) applied first.
    Match then = rollback_->match();
    for (const Match::TimedInput& mine : rollback_->inputs()) {
        if (mine.at <= then.now() || mine.input.player != localPlayer_)
            continue;
        mine.afterTimers ? then.advanceTo(mine.at) : then.advanceBefore(mine.at);
        then.apply(mine.input);
    }
    timed.afterTimers ? then.advanceTo(timed.at) : then.advanceBefore(timed.at);
    // A press while paused here may come after the other machine's end of
    // the pause, which has not arrived yet: it goes.
    return then.paused || then.changedBy(timed.input);
}

void NetworkGame::sendInputs()
{
    link_.send(exchange_.unacknowledged(lead()), false);
}

void NetworkGame::boundaryFinal(std::int64_t at, const Match& match)
{
    while (at >= std::int64_t(nextSecond_) * 1000) {
        const std::uint64_t hash = match.hash();
        ownHashes_[nextSecond_] = hash;
        if (!leaving_) {
            ownDumps_[nextSecond_] = QString::fromStdString(match.dump());
            link_.send(Hash{start_.round, nextSecond_, hash}, true);
            compareHash(nextSecond_);
        }
        ++nextSecond_;
    }
    // What the peer can no longer send in time goes, and this machine's words with it.
    const std::uint32_t oldest = oldestCompared();
    peerHashes_.erase(peerHashes_.begin(), peerHashes_.lower_bound(oldest));
    ownDumps_.erase(ownDumps_.begin(), ownDumps_.lower_bound(oldest));
}

std::uint32_t NetworkGame::oldestCompared() const
{
    return nextSecond_ > comparedSeconds ? nextSecond_ - comparedSeconds : 0;
}

bool NetworkGame::compared(std::uint32_t second) const
{
    return second == finalSecond ||
           (second >= oldestCompared() && second - oldestCompared() <= 2 * comparedSeconds);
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
                     second == finalSecond ? std::uint32_t(match().now() / 1000) : second,
                     static_cast<unsigned long long>(own->second),
                     static_cast<unsigned long long>(peer->second), qPrintable(dump));
        if (onOutOfStep)
            onOutOfStep();
    }
    // What both sides agree on is no longer needed.
    ownDumps_.erase(ownDumps_.begin(), ownDumps_.lower_bound(second));
}

void NetworkGame::gameEnded(const GameEvent& end)
{
    if (ended_)
        return;
    ended_ = true;
    stalledAtEnd_ = clock_.stalledMs();
    const Match& match = rollback_->match();
    for (const Match::TimedInput& input : rollback_->inputs())
        if (input.at == match.now() && input.input.kind == Match::Input::End &&
            (input.input.player == 1 || input.input.player == 2))
            endedBy_[std::size_t(input.input.player - 1)] = true;
    const std::uint64_t hash = match.hash();
    finalHash_ = hash;
    ownHashes_[finalSecond] = hash;
    if (!leaving_) {
        // This machine sends nothing more: the other must learn for certain
        // that it has no input before the end either.
        link_.send(exchange_.unacknowledged(lead()), true);
        ownDumps_[finalSecond] = QString::fromStdString(match.dump());
        link_.send(Hash{start_.round, finalSecond, hash}, true);
        compareHash(finalSecond);
    }
    const auto applied = rollback_->appliedInputs();
    replay_.inputs.assign(applied.begin(), applied.end());
    replay_.result = replay::resultOf(match, end);
    replay::keep(replay_);
    view_.match() = match;
    view_.present({end});
}

} // namespace net

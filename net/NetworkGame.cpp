// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NetworkGame.h"

#include "StateHash.h"

#include "game/Forms.h"
#include "game/Module1.h"

#include "platform/Runtime.h"

#include <cstdio>
#include <vector>

namespace net {

namespace {

constexpr std::uint32_t finalSecond = 0xffffffffu;

// A clock a pump still runs in when its round is gone waits here until it is idle.
std::vector<std::unique_ptr<NetworkClock>>& retired()
{
    static std::vector<std::unique_ptr<NetworkClock>> clocks;
    return clocks;
}

void dropIdleClocks()
{
    std::erase_if(retired(), [](const auto& clock) { return !clock->busy(); });
}

} // namespace

GameSetup asPlayedBothSides(GameSetup setup)
{
    // A mode that keeps the regeneration per tick it has: the host's is sent,
    // so that both machines keep the same one.
    if (!setup.regenPerTick)
        setup.regenPerTick = Module1::Game.RegenPerTick;
    return setup;
}

void startAlike(std::uint64_t seed)
{
    platform::Randomize(unsigned(seed ^ (seed >> 32)));
    Module1::Game.RegenCount = 0;
    PingBopple& field = Forms::pingBopple();
    field.Object(1).setLeft(3600);
    field.Object(2).setLeft(480);
    field.setPaused(false);
}

NetworkGame::NetworkGame(const Start& start, int localPlayer, Link& link, platform::Clock& base,
                         std::function<std::int64_t()> realMs)
    : start_(start)
    , localPlayer_(localPlayer)
    , link_(link)
    , clock_(std::make_unique<NetworkClock>(base, std::move(realMs)))
    , lockstep_(start.round, start.inputDelay)
    , field_(Forms::pingBopple())
{
    dropIdleClocks();
    tick_.setEnabled(false);
    tick_.setHandler([this] { tick(); });
}

NetworkGame::~NetworkGame()
{
    finish();
    clock_->stop(tick_);
    if (clock_->busy())
        retired().push_back(std::move(clock_));
}

void NetworkGame::begin()
{
    if (begun_)
        return;
    begun_ = true;
    for (platform::Timer* timer : {&tick_, &field_.Timer1, &field_.Timer2, &field_.Timer3,
                                   &field_.Timer4, &field_.Timer5, &field_.WaitTimer})
        clock_->take(*timer);
    platform::lendClock(clock_.get());
    startAlike(start_.seed);

    // The tick starts first, so that it also comes first among timers due at the same moment.
    tick_.setInterval(start_.settings.tickInterval);
    tick_.setEnabled(true);
    field_.requests = [this](PingBopple::Request request, int, PaddleDirection direction) {
        this->request(request, direction);
    };
    GameEvents::addListener(this);
    raiseLimit();

    GameStart::apply(start_.settings);
    for (platform::Form* window : Forms::loadedWindows())
        if (window != &field_ && window->isVisible())
            window->Hide();
    field_.Show();
}

void NetworkGame::run()
{
    if (begun_ && !finished_)
        clock_->runDue();
}

void NetworkGame::finish()
{
    if (finished_)
        return;
    finished_ = true;
    tick_.setEnabled(false);
    if (!begun_)
        return;
    GameEvents::removeListener(this);
    field_.requests = nullptr;
    if (&platform::clock() == clock_.get())
        platform::lendClock(nullptr);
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
    const std::int64_t interval = start_.settings.tickInterval;
    clock_->setLimit((std::int64_t(lockstep_.knownThrough()) + 1) * interval - 1);
}

void NetworkGame::request(PingBopple::Request request, PaddleDirection direction)
{
    switch (request) {
    case PingBopple::Request::Press:
        held_ = direction == PaddleDirection::Left ? Inputs::Left : Inputs::Right;
        break;
    case PingBopple::Request::Release:
        held_ = 0; // either direction stops the paddle, as its keys do
        break;
    case PingBopple::Request::End:
        escape_ = true;
        break;
    case PingBopple::Request::Pause:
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

void NetworkGame::tick()
{
    const std::uint32_t tick = ++ticks_;
    const std::int64_t now = std::int64_t(tick) * start_.settings.tickInterval;
    while (now >= std::int64_t(nextSecond_) * 1000) {
        const std::uint64_t hash = stateHash(Module1::Game, field_);
        ownHashes_[nextSecond_] = hash;
        ownDumps_[nextSecond_] = stateDump(Module1::Game, field_);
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
        apply(player, byPlayer[std::size_t(player - 1)]);
    for (int player : {1, 2}) {
        if (byPlayer[std::size_t(player - 1)] & Inputs::Pause) {
            field_.setPaused(!field_.isPaused());
            applied(PingBopple::Request::Pause, player, PaddleDirection::Left);
        }
    }
    if ((byPlayer[0] | byPlayer[1]) & Inputs::Escape) {
        for (int player : {1, 2})
            endedBy_[std::size_t(player - 1)] = byPlayer[std::size_t(player - 1)] & Inputs::Escape;
        applied(PingBopple::Request::End, 0, PaddleDirection::Left);
        Module1::EndGame();
        return;
    }
    raiseLimit();
}

void NetworkGame::apply(int player, std::uint8_t bits)
{
    std::uint8_t wish = bits & (Inputs::Left | Inputs::Right);
    if (wish == (Inputs::Left | Inputs::Right))
        wish = 0;
    std::uint8_t& was = applied_[std::size_t(player - 1)];
    if (wish == was)
        return;
    // A press while paused does nothing; it takes effect once play goes on.
    if (wish != 0 && field_.isPaused())
        return;
    if (wish == 0) {
        field_.applyRelease(player, PaddleDirection::Left);
        applied(PingBopple::Request::Release, player, PaddleDirection::Left);
    } else {
        const auto direction =
            wish == Inputs::Left ? PaddleDirection::Left : PaddleDirection::Right;
        field_.applyPress(player, direction);
        applied(PingBopple::Request::Press, player, direction);
    }
    was = wish;
}

void NetworkGame::applied(PingBopple::Request request, int player, PaddleDirection direction)
{
    if (onApplied)
        onApplied(currentTick_, request, player, direction);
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

void NetworkGame::gameEvent(const GameEvent& event)
{
    if (event.kind != GameEventKind::GameEnd || ended_)
        return;
    ended_ = true;
    stalledAtEnd_ = clock_->stalledMs();
    tick_.setEnabled(false);
    const std::uint64_t hash = stateHash(Module1::Game, field_);
    finalHash_ = hash;
    ownHashes_[finalSecond] = hash;
    ownDumps_[finalSecond] = stateDump(Module1::Game, field_);
    link_.send(Hash{start_.round, finalSecond, hash}, true);
    compareHash(finalSecond);
}

} // namespace net

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Lockstep.h"
#include "NetworkClock.h"
#include "Protocol.h"

#include "game/GameEvents.h"
#include "game/GameStart.h"
#include "game/PaddleIntent.h"
#include "game/PingBopple.h"

#include "platform/Timer.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace net {

// How one machine sends to the other: reliable messages arrive once and in
// order; the others may be lost, late or overtaken.
class Link {
public:
    virtual ~Link() = default;
    virtual void send(const Message& message, bool reliable) = 0;
};

// The host's choice as both machines play it: nothing left to what a machine has.
GameSetup asPlayedBothSides(GameSetup setup);

// Whatever games this machine played before, a network game starts as a
// program's first game does, with the game's random source at the host's seed.
void startAlike(std::uint64_t seed);

// One network game on this machine, from the start the host sent to the
// game's end. Both machines run the rules unchanged on a network clock; every
// paddle tick applies both players' inputs of that tick, which each machine
// sampled from its own drivers `inputDelay` ticks earlier and sent to the
// other. Once a second of virtual time, and at the end, both compare a hash
// of the game's state.
class NetworkGame : public GameListener {
public:
    NetworkGame(const Start& start, int localPlayer, Link& link, platform::Clock& base,
                std::function<std::int64_t()> realMs);
    ~NetworkGame() override;

    // Puts the playfield's timers on the network clock, seeds the game's
    // random source, applies the settings and shows the field. The caller
    // then opens it with the countdown, Module1::StartRound().
    void begin();
    // Fires what is due: call whenever time may have passed or the limit moved.
    void run();
    // Back on the real clock once the game has ended; it then does nothing more.
    void finish();

    // A message for this game. False: a message no honest peer sends.
    bool receive(const Message& message);

    bool ended() const { return ended_; }
    bool finished() const { return finished_; }
    // Whether a player's Esc ended the game (both may, in the same tick).
    bool endedBy(int player) const { return endedBy_[std::size_t(player - 1)]; }
    // Time the game was held waiting for the peer's inputs, up to its end.
    std::int64_t stalledMs() const { return ended_ ? stalledAtEnd_ : clock_->stalledMs(); }
    NetworkClock& clock() { return *clock_; }

    // The two machines disagree: the game has failed.
    std::function<void()> onOutOfStep;
    // The final state's hash, once the game has ended.
    std::optional<std::uint64_t> finalHash() const { return finalHash_; }
    // This machine's hash at each second of virtual time so far.
    const std::map<std::uint32_t, std::uint64_t>& hashes() const { return ownHashes_; }

    // Tests: every request as the game carried it out, with its tick.
    std::function<void(std::uint32_t tick, PingBopple::Request request, int player,
                       PaddleDirection direction)>
        onApplied;

    void gameEvent(const GameEvent& event) override;

private:
    void tick();
    void request(PingBopple::Request request, PaddleDirection direction);
    void apply(int player, std::uint8_t bits);
    void applied(PingBopple::Request request, int player, PaddleDirection direction);
    void sendInputs();
    void raiseLimit();
    void compareHash(std::uint32_t second);

    Start start_;
    int localPlayer_;
    Link& link_;
    std::unique_ptr<NetworkClock> clock_;
    Lockstep lockstep_;
    PingBopple& field_;
    platform::Timer tick_;
    std::uint32_t ticks_ = 0;
    std::uint32_t currentTick_ = 0;
    bool begun_ = false;
    bool ended_ = false;
    bool finished_ = false;
    bool outOfStep_ = false;

    // This machine's drivers since the last sample.
    std::uint8_t held_ = 0;
    bool escape_ = false, pause_ = false;
    // What the game has applied for each player (Left, Right or 0).
    std::array<std::uint8_t, 2> applied_{};
    std::array<bool, 2> endedBy_{};

    std::uint32_t nextSecond_ = 1;
    std::map<std::uint32_t, std::uint64_t> ownHashes_, peerHashes_;
    std::map<std::uint32_t, QString> ownDumps_;
    std::optional<std::uint64_t> finalHash_;
    std::int64_t stalledAtEnd_ = 0;
};

} // namespace net

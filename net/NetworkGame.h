// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameView.h"
#include "Lockstep.h"
#include "NetworkClock.h"
#include "Protocol.h"

#include "game/GameSetup.h"
#include "game/Match.h"
#include "game/Replay.h"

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

// The host's choice as both machines play it: nothing left to what a machine
// has (a mode without a regeneration count of its own takes the host's).
GameSetup asPlayedBothSides(GameSetup setup, GameState::Integer regenPerTickHere);

// Whatever games this machine played before, a network game starts as a
// program's first game does, with the match's random source at the host's seed.
Match startAlike(std::uint64_t seed);

// One network game on this machine, from the start the host sent to the
// game's end. Both machines play the same match on a network clock; every
// paddle tick applies both players' inputs of that tick, which each machine
// sampled from its own drivers `inputDelay` ticks earlier and sent to the
// other. Once a second of virtual time, and at the end, both compare the
// match's hash.
class NetworkGame {
public:
    NetworkGame(const Start& start, int localPlayer, Link& link, GameView& view,
                std::function<std::int64_t()> realMs);
    ~NetworkGame();

    // Starts the match as the host chose it and shows it counting down.
    void begin();
    // Plays what is due: call whenever time may have passed or the limit moved.
    void run();
    // Real milliseconds until the match has something to do; -1 while it
    // waits for the other player's inputs.
    std::int64_t msUntilNext() const;
    // This machine ends the game (the network is going away).
    void endHere();
    // The field is this machine's again once the game has ended; it then does nothing more.
    void finish();

    // A message for this game. False: a message no honest peer sends.
    bool receive(const Message& message);

    bool ended() const { return ended_; }
    bool finished() const { return finished_; }
    // Whether a player's Esc ended the game (both may, in the same tick).
    bool endedBy(int player) const { return endedBy_[std::size_t(player - 1)]; }
    // Time the game was held waiting for the peer's inputs, up to its end.
    std::int64_t stalledMs() const { return ended_ ? stalledAtEnd_ : clock_.stalledMs(); }
    const NetworkClock& clock() const { return clock_; }
    const Match& match() const;

    // The two machines disagree: the game has failed.
    std::function<void()> onOutOfStep;
    // The final state's hash, once the game has ended.
    std::optional<std::uint64_t> finalHash() const { return finalHash_; }
    // This machine's hash at each second of virtual time so far.
    const std::map<std::uint32_t, std::uint64_t>& hashes() const { return ownHashes_; }

    // The game as recorded here: the same on both machines.
    const Replay& replay() const { return replay_; }

    // Tests: every input as the game carried it out, with its tick.
    std::function<void(std::uint32_t tick, const Match::Input& input)> onApplied;

private:
    std::int64_t nextTickAt() const;
    // Plays the match up to `moment`, before or through the timers due then;
    // true when the game ended on the way (the match stands at its end).
    bool playTo(std::int64_t moment, bool beforeItsTimers, Match::Events& events);
    void tick(Match::Events& events);
    void request(const Match::Input& input);
    void apply(int player, std::uint8_t bits, Match::Events& events);
    void carryOut(const Match::Input& input, Match::Events& events);
    // After a step of the match: true once the game has ended.
    bool ending(const Match::Events& events);
    std::optional<GameEvent> end_;
    Replay replay_;
    void gameEnded();
    void sendInputs();
    void raiseLimit();
    void compareHash(std::uint32_t second);

    Start start_;
    int localPlayer_;
    Link& link_;
    NetworkClock clock_;
    Lockstep lockstep_;
    GameView& view_;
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

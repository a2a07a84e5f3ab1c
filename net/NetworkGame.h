// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameView.h"
#include "InputExchange.h"
#include "NetworkClock.h"
#include "Protocol.h"

#include "game/GameSetup.h"
#include "game/Match.h"
#include "game/Replay.h"
#include "game/Rollback.h"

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
// game's end. Both machines play the same match on a network clock. Each
// applies its own player's inputs at once, at the moment they were made (or
// `networkDelay` ticks later, as the player chose), and plays the other's as
// predicted until they arrive: then the match is corrected from the first
// moment it was wrong, before it is shown again. The clock runs at most 8
// ticks past what the other machine has sent. Once a second of virtual time,
// and at the end, both compare the hash of the match they agree on.
class NetworkGame {
public:
    NetworkGame(const Start& start, int localPlayer, int networkDelay, Link& link, GameView& view,
                std::function<std::int64_t()> realMs);
    ~NetworkGame();

    // How far the game may run ahead of the other player's inputs, in ticks.
    static constexpr int predictedTicks = 8;

    // The host's game started this long ago (half a round trip): this
    // machine's starts as far on, so that the two run together from the first
    // moment. Before begin().
    void startAhead(std::int64_t ms);
    // Starts the match as the host chose it and shows it counting down.
    void begin();
    // Plays what is due: call whenever time may have passed or a message came.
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
    // Whether a player's Esc ended the game (both may, at the same moment).
    bool endedBy(int player) const { return endedBy_[std::size_t(player - 1)]; }
    // Time the game was held waiting for the peer's inputs, up to its end.
    std::int64_t stalledMs() const { return ended_ ? stalledAtEnd_ : clock_.stalledMs(); }
    const NetworkClock& clock() const { return clock_; }
    const Match& match() const;
    // Corrections so far, and the longest stretch of game time played again.
    int rollbacks() const { return rollback_ ? rollback_->rollbacks() : 0; }
    std::int64_t longestRollbackMs() const
    {
        return rollback_ ? rollback_->longestRollbackMs() : 0;
    }

    // The two machines disagree: the game has failed.
    std::function<void()> onOutOfStep;
    // The final state's hash, once the game has ended.
    std::optional<std::uint64_t> finalHash() const { return finalHash_; }
    // This machine's hash at each second of virtual time so far.
    const std::map<std::uint32_t, std::uint64_t>& hashes() const { return ownHashes_; }

    // A hash of the peer's is compared when it names a second at most this many before or
    // after the next one to become final here (or the end): an honest peer's comes within a
    // trip or two, and a flood of others is not kept. This machine's match is kept in words as
    // long, to say where an out-of-step went wrong.
    static constexpr std::uint32_t comparedSeconds = 10;
    // What is kept for those comparisons: never more than the seconds above allow.
    std::size_t peerHashesKept() const { return peerHashes_.size(); }
    std::size_t dumpsKept() const { return ownDumps_.size(); }

    // The game as recorded here: the same on both machines.
    const Replay& replay() const { return replay_; }

private:
    std::int64_t tickMs() const { return start_.settings.tickInterval; }
    void request(const Match::Input& input);
    // Whether this player's input changes what they hold (a held key's
    // auto-repeat does not) when it takes effect.
    bool changes(const Match::TimedInput& timed) const;
    void boundaryFinal(std::int64_t at, const Match& match);
    void sendInputs();
    void raiseLimit();
    void keepPace(const Inputs& inputs);
    std::int16_t lead() const;
    void compareHash(std::uint32_t second);
    // The seconds compared with the peer's: a few behind the next to be final, as many ahead.
    std::uint32_t oldestCompared() const;
    bool compared(std::uint32_t second) const;
    void gameEnded(const GameEvent& end);

    Start start_;
    int localPlayer_;
    std::int64_t delayMs_;
    Link& link_;
    NetworkClock clock_;
    InputExchange exchange_;
    std::optional<Rollback> rollback_;
    GameView& view_;
    Replay replay_;
    bool begun_ = false;
    bool ended_ = false;
    bool finished_ = false;
    bool outOfStep_ = false;
    bool leaving_ = false; // the network is going: nothing more is compared
    std::int64_t nextSendAt_ = 0;
    // How far this clock runs past the peer's on arrival, smoothed, in ms.
    std::optional<double> seenAhead_;
    std::array<bool, 2> endedBy_{};

    std::uint32_t nextSecond_ = 1;
    std::map<std::uint32_t, std::uint64_t> ownHashes_, peerHashes_;
    std::map<std::uint32_t, QString> ownDumps_;
    std::optional<std::uint64_t> finalHash_;
    std::int64_t stalledAtEnd_ = 0;
};

} // namespace net

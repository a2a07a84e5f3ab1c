// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Match.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// A match played ahead of what is known. Inputs come as they are learnt, each
// with the moment it takes effect; an input that is missing is taken as none
// (a player who pressed nothing goes on doing what they did). The match is
// kept at every tick boundary it passes; an input learnt after its moment was
// played restores the match at the last boundary before it and plays forward
// again, so that the match shown is always the one its known inputs make.
//
// Inputs at the same moment take effect in one order on every machine: those
// before the moment's timers first, then player 1's, then in the order each
// player gave them.
class Rollback {
public:
    Rollback(const Match& started, std::int64_t tickInterval);

    // An input of either player (End and Pause carry the player too). One
    // player's inputs come in the order they take effect.
    void add(const Match::TimedInput& input);
    // Every input that takes effect before `moment` is known.
    void confirm(std::int64_t moment);
    // Plays on to `moment` (never back), first playing again whatever a late
    // input changed. Events of moments shown before are not told again, nor
    // is the game's end until it is final (see finalEnd).
    void advanceTo(std::int64_t moment, Match::Events* events = nullptr);

    // The match as shown: at the last moment advanced to, or at its end.
    const Match& match() const { return match_; }

    // The game's end, once no input still to come can change it.
    std::optional<GameEvent> finalEnd() const;
    // Every input known, in the order they take effect.
    const std::vector<Match::TimedInput>& inputs() const { return inputs_; }
    // Those that took effect in the game, once it has ended.
    std::span<const Match::TimedInput> appliedInputs() const;

    // Called once for each tick boundary as it becomes final, in order, with
    // the match there (before the inputs and timers of that moment).
    std::function<void(std::int64_t moment, const Match& match)> onFinal;

    // Corrections so far, and the longest stretch of game time played again.
    int rollbacks() const { return rollbacks_; }
    std::int64_t longestRollbackMs() const { return longestRollback_; }

    // A check of the restore itself: before every advance, the match is
    // restored 1 to 8 ticks back (chosen by `seed`) and played forward again
    // with the same inputs; every boundary must come out as it was, field by
    // field. The number of boundaries that did not.
    void setSyncTest(std::uint64_t seed);
    int syncTestMismatches() const { return mismatches_; }

private:
    struct Saved {
        std::int64_t at;
        Match match;
        std::size_t next; // the first input not yet applied there
    };

    // Where an input goes among those known: after every one it follows.
    std::size_t placeOf(const Match::TimedInput& input) const;
    void restore(const Saved& saved);
    void playTo(std::int64_t moment, Match::Events* events);
    void keepBoundary();
    void noteEnd(const Match::Events& events);
    void syncCheck();

    std::int64_t tick_;
    Match match_;
    std::vector<Match::TimedInput> inputs_;
    std::size_t next_ = 0;      // the first of inputs_ the match has not applied
    std::deque<Saved> saved_;   // consecutive boundaries, the oldest at or before confirmed_
    std::int64_t shownAt_;      // events up to here have been told
    std::int64_t confirmed_;    // every input before this moment is known
    std::int64_t finalThrough_; // onFinal has been called for boundaries before this
    std::optional<std::int64_t> dirtyFrom_;
    std::optional<GameEvent> end_; // on the timeline played
    std::optional<std::size_t> endInputs_;
    int rollbacks_ = 0;
    std::int64_t longestRollback_ = 0;

    std::optional<std::uint64_t> syncSeed_;
    int mismatches_ = 0;
};

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Replay.h"

#include <cstdint>
#include <vector>

// A replay as something to watch: the match at any moment of the game, at
// once. Made from a replay that plays out; it keeps a snapshot of the match
// every second of game time (further apart in a game of hours, so that they
// stay a few MiB), so that a seek restores the nearest one before and plays on
// from there.
class ReplayPlayer {
public:
    static constexpr std::int64_t savePointEvery = 1000; // ms of game time, at least
    static constexpr std::int64_t savePointsAtMost = 4096;

    explicit ReplayPlayer(Replay replay);

    const Replay& replay() const { return replay_; }
    // Game time: 0 at the start, duration() at the end.
    std::int64_t position() const { return match_.now() - replay_.startAt(); }
    std::int64_t duration() const { return replay_.duration(); }
    // The match at position().
    const Match& match() const { return match_; }

    // The match at `position` (clamped to the game), from the nearest save point.
    void seek(std::int64_t position);
    // Plays on to `position` (clamped), telling what happens on the way;
    // a position behind is a seek.
    void playTo(std::int64_t position, Match::Events* events = nullptr);

private:
    struct SavePoint {
        Match match;
        std::size_t nextInput;
    };

    Replay replay_;
    std::int64_t spacing_ = savePointEvery;
    std::vector<SavePoint> savePoints_; // one every spacing_ ms of game time, from 0
    Match match_;
    std::size_t nextInput_ = 0;
};

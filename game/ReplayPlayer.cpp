// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayPlayer.h"

#include <algorithm>

ReplayPlayer::ReplayPlayer(Replay replay)
    : replay_(std::move(replay))
    , match_(replay::startOf(replay_))
{
    // A negative duration is treated as zero, which leaves a single save point at the start.
    const std::int64_t length = std::max<std::int64_t>(duration(), 0);
    // The spacing grows in long games to keep the count near savePointsAtMost: 10,000,000 ms gives
    // 2442 ms, and so 4096 points.
    spacing_ = std::max(savePointEvery, length / savePointsAtMost + 1);
    savePoints_.reserve(std::size_t(length / spacing_ + 1));
    Match match = match_;
    std::size_t next = 0;
    for (std::int64_t at = 0; at <= length; at += spacing_) {
        replay::playTo(match, replay_.inputs, next, replay_.startAt() + at);
        // Each point stores a copy of the match together with the index of the next input still to
        // apply.
        savePoints_.push_back({match, next});
    }
}

void ReplayPlayer::seek(std::int64_t position)
{
    position = std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(duration(), 0));
    // The min keeps the index in range at the very end of the game.
    const auto index = std::min(std::size_t(position / spacing_), savePoints_.size() - 1);
    const SavePoint& point = savePoints_[index];
    match_ = point.match;
    nextInput_ = point.nextInput;
    replay::playTo(match_, replay_.inputs, nextInput_, replay_.startAt() + position);
}

void ReplayPlayer::playTo(std::int64_t position, Match::Events* events)
{
    position = std::clamp<std::int64_t>(position, 0, std::max<std::int64_t>(duration(), 0));
    // Going back restores a save point, and that seek reports no events.
    if (position < this->position()) {
        seek(position);
        return;
    }
    replay::playTo(match_, replay_.inputs, nextInput_, replay_.startAt() + position, events);
}

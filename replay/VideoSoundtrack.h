// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameEvents.h"
#include "game/Replay.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

// A replay's sound as the game played it: each event's sound from the very
// sample of its moment, mixed into one mono track at the sound module's rate.
namespace videosound {

// A game event and its game time (ms from the start).
struct TimedEvent {
    std::int64_t at = 0;
    GameEvent event;
};

// Every event of the game, in order, with the moment it happened.
std::vector<TimedEvent> timedEvents(const Replay& replay);

// The mix, one sample per 1/48000 s from the game's start to its end; empty
// when a sound could not be read (`error` says why).
std::vector<std::int16_t> soundtrack(const Replay& replay, QString* error = nullptr);

// A RIFF WAVE file of 16-bit mono samples at 48 kHz.
QByteArray wavFile(const std::vector<std::int16_t>& samples);

} // namespace videosound

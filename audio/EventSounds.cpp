// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventSounds.h"

namespace audio {

Sound soundOf(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::Serve:
        return Sound::Serve;
    case GameEventKind::WallHit:
        return Sound::Wall;
    case GameEventKind::PaddleHit:
        // Any player other than 1 gets player 2's sound.
        return event.player == 1 ? Sound::Paddle1 : Sound::Paddle2;
    case GameEventKind::BallHit:
        return Sound::Ball;
    case GameEventKind::Point:
        return event.player == 1 ? Sound::Point1 : Sound::Point2;
    case GameEventKind::Countdown:
        return Sound::Tick;
    case GameEventKind::Go:
        return Sound::Go;
    case GameEventKind::GameEnd:
        // Player 0 at the game's end stands for a tie.
        return event.player == 0 ? Sound::Tie : Sound::End;
    }
    // Reached only if event.kind holds a value that no case names.
    return Sound::Tick;
}

SoundSet heardOf(SoundSet asked)
{
    // When go is asked in the same step, serves are dropped: go plus serves plays go alone.
    if (asked.test(indexOf(Sound::Go)))
        asked.reset(indexOf(Sound::Serve));
    return asked;
}

} // namespace audio

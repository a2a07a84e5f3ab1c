// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The sound effects of play. The generator writes one WAV file per sound at
// build time; the program embeds them as resources under :/sounds.
// Plain C++ on purpose: the generator is a host tool without Qt.
namespace audio {

enum class Sound {
    Serve,   // a ball is served
    Wall,    // a side wall turns a ball
    Paddle1, // player 1's paddle hits a ball
    Paddle2, // player 2's paddle hits a ball
    Ball,    // two balls rebound off each other
    Point1,  // player 1 scores
    Point2,  // player 2 scores
    Tick,    // a countdown digit (3, 2, 1)
    Go,      // the countdown is over, the balls are served
    End,     // a game won
    Tie,     // a tie game
};

inline constexpr std::array allSounds{
    Sound::Serve,  Sound::Wall, Sound::Paddle1, Sound::Paddle2, Sound::Ball, Sound::Point1,
    Sound::Point2, Sound::Tick, Sound::Go,      Sound::End,     Sound::Tie,
};
inline constexpr std::size_t soundCount = allSounds.size();

// The embedded resource of a sound, e.g. ":/sounds/wall.wav".
constexpr const char* soundResource(Sound sound)
{
    switch (sound) {
    case Sound::Serve:
        return ":/sounds/serve.wav";
    case Sound::Wall:
        return ":/sounds/wall.wav";
    case Sound::Paddle1:
        return ":/sounds/paddle1.wav";
    case Sound::Paddle2:
        return ":/sounds/paddle2.wav";
    case Sound::Ball:
        return ":/sounds/ball.wav";
    case Sound::Point1:
        return ":/sounds/point1.wav";
    case Sound::Point2:
        return ":/sounds/point2.wav";
    case Sound::Tick:
        return ":/sounds/tick.wav";
    case Sound::Go:
        return ":/sounds/go.wav";
    case Sound::End:
        return ":/sounds/end.wav";
    case Sound::Tie:
        return ":/sounds/tie.wav";
    }
    return ":/sounds/";
}

// The file's own name ("wall.wav"): what the generator writes and the
// resource file lists.
constexpr const char* soundFileName(Sound sound)
{
    constexpr std::size_t prefix = sizeof(":/sounds/") - 1;
    return soundResource(sound) + prefix;
}

} // namespace audio

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// What happens in play. The match reports the events of each step to whoever
// moves it on, which tells the program's listeners (the sound, a screen
// reader); the rules never know who listens.
enum class GameEventKind {
    Serve,     // ball: its index
    WallHit,   // ball: its index; a side wall turned it
    PaddleHit, // player: whose paddle; ball: its index
    BallHit,   // ball: the lower index of the two that rebounded off each other
    Point,     // player: who scores; score: the score now
    Countdown, // digit: the countdown digit now shown (3, 2, 1)
    Go,        // the countdown is over and the balls are served
    GameEnd,   // player: the winner, 0 for a tie; score: the final score
};

struct GameEvent {
    GameEventKind kind;
    int player = 0;
    int ball = -1;
    int digit = 0;
    std::array<int, 2> score{}; // Point and GameEnd: player 1's first
};

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void gameEvent(const GameEvent& event) = 0;
};

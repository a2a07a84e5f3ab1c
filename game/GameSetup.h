// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <optional>

// What a game starts with: the mode select's presets, the Custom Rules dialog's
// entries and the network's Start message are each one of these.
struct GameSetup {
    using Integer = GameState::Integer;
    Integer lastBall = 0;
    bool classicMode = false; // a lost ball 0 restarts the round
    Integer tickInterval = 50;
    Integer baseSpeed = 0;
    std::optional<Integer> regenPerTick = std::nullopt; // none: the game keeps the one it has
    long regenInterval = 0;                             // 0: lost balls never return
    bool ballsBounce = false;
    bool randomSpeed = false;
    Integer paddleStep = 170;
    Integer timeLimit = 60;
    bool clockInCountdown = false; // Custom Rules: the clock runs through the countdown

    // Within these the rules play a game safely, and every game the program
    // offers comes well inside them.
    static constexpr Integer mostBalls = 13;
    static constexpr Integer fastestTick = 25;    // ms
    static constexpr Integer greatestStep = 1000; // twips: a ball's base speed or a paddle's step
    static constexpr long longestRegenInterval = 65535; // ms: what a timer can wait

    // Why the rules cannot play this setup, in a few words, or nothing when
    // they can. Every game start goes through this one check, whoever made
    // the setup (the presets, Custom Rules, the other machine, a replay file).
    const char* fault() const;

    bool operator==(const GameSetup&) const = default;
};

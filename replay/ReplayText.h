// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Replay.h"

#include <QCoreApplication>
#include <QString>

// How the replay window names what a replay holds.
class ReplayText {
    Q_DECLARE_TR_FUNCTIONS(ReplayText)

public:
    // "Party Bopple", or "Custom Rules" for a setup of no preset.
    static QString mode(const GameSetup& setup);
    // "keys", "gamepad", "computer (hard)", "network".
    static QString driver(const Replay::Driver& driver);
    // "Player 1: keys   Player 2: computer (hard)"
    static QString drivers(const Replay& replay);
    // The result as the result window words it, and the final score.
    static QString result(const Replay::Result& result);
    // Game time as minutes, seconds and tenths: "1:04.0".
    static QString time(std::int64_t ms);
    // One line for the list of recent games: "Party Bopple, 5 : 3, 1:04.0".
    static QString summary(const Replay& replay);
};

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerLevel.h"

namespace input {

LevelTraits traitsOf(Level level)
{
    switch (level) {
    case Level::Easy:
        return {300, 320, Chase::Nearest, false, 0.04};
    case Level::Normal:
        // Normal leaves the switch for the return below, which also serves any value outside the
        // three; the fields fill reactionMs, aimSpread, chase, guardsBallZero, lapseChance.
        break;
    case Level::Hard:
        return {90, 80, Chase::FirstReachable, true, 0.01};
    }
    return {200, 220, Chase::FirstToArrive, false, 0.02};
}

} // namespace input

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSetup.h"

const char* GameSetup::fault() const
{
    // The checks run in this order and the first that fails is returned, so a setup with several
    // faults names only one. For example, lastBall 13 is not below mostBalls 13 and gives the
    // balls message.
    if (lastBall < 0 || lastBall >= mostBalls)
        return "the number of balls is not 1 to 13";
    if (tickInterval < fastestTick)
        return "the balls' tick is shorter than 25 ms";
    if (baseSpeed < -greatestStep || baseSpeed > greatestStep || paddleStep < -greatestStep ||
        paddleStep > greatestStep)
        return "a speed is beyond what the field takes";
    if (regenInterval < 0 || regenInterval > longestRegenInterval)
        return "the time before lost balls return is not 0 to 65.535 s";
    return nullptr;
}

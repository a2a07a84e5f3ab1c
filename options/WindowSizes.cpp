// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSizes.h"

#include "Options.h"

namespace options {

std::vector<QSizeF> windowSizes()
{
    return {
        {5850, 5400}, // start screen
        {4905, 2985}, // mode select
        {3165, 3585}, // Custom Rules
        {4830, 3510}, // playfield
        {4680, 2970}, // result, with its Watch Replay row
        {7440, 5130}, // instructions
        {6465, 2820}, // About
        {5400, 3360}, // Key test
        {5400, 4110}, // Network Play
        {7440, 5400}, // Replay
        Options::designedSize(),
    };
}

} // namespace options

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

namespace platform {

// Key codes as the game's handlers read them.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyA = 65,
    vbKeyS = 83,
    vbKeyF1 = 112,
    vbKeyF2 = 113,
    vbKeyF11 = 122,
};

// The key code of a Qt key: letters upper-case whatever Shift says, 0 for keys
// the game has no code for.
int keyCodeOf(const QKeyEvent& event);

// Shift state as a bit mask: 1 Shift, 2 Ctrl, 4 Alt.
int shiftStateOf(const QKeyEvent& event);

} // namespace platform

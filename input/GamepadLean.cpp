// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamepadLean.h"

namespace input::gamepads {

Lean stickLean(int x, Lean before)
{
    // With before Left, x = -14000 still leans Left because it is past -12288; from no lean it
    // would stand, being short of -16384.
    if (x <= -stickLeansAt || (before == PaddleDirection::Left && x <= -stickReturnsAt))
        return PaddleDirection::Left;
    // From Left, x = 20000 fails both Left tests and leans Right at once.
    if (x >= stickLeansAt || (before == PaddleDirection::Right && x >= stickReturnsAt))
        return PaddleDirection::Right;
    return std::nullopt;
}

Lean padLean(bool dpadLeft, bool dpadRight, Lean stick)
{
    if (dpadLeft != dpadRight)
        return dpadLeft ? PaddleDirection::Left : PaddleDirection::Right;
    return stick;
}

} // namespace input::gamepads

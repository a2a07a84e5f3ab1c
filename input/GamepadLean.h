// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/PaddleKeys.h"

#include <optional>

// Which way a pad asks its paddle to go, from its d-pad and its left stick.
namespace input::gamepads {

// The stick's horizontal axis runs from -32768 to 32767. It leans a way once
// pushed past half its travel: worn pads rest up to a quarter off centre, and
// a thumb pushing on a diagonal is still past half. It stands up again only
// back inside three eighths, so a thumb resting at the edge does not make
// the paddle stutter.
constexpr int stickLeansAt = 16384;
constexpr int stickReturnsAt = 12288;

using Lean = std::optional<PaddleDirection>;

// Where the stick leans at x, given where it leaned before. It crosses from
// one side to the other without standing up in between.
Lean stickLean(int x, Lean before);

// The d-pad wins while one of its two directions is held; with neither (or
// both) the stick decides.
Lean padLean(bool dpadLeft, bool dpadRight, Lean stick);

} // namespace input::gamepads

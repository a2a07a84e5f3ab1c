// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ComputerSight.h"

#include <optional>

namespace input {

// When and where a ball will meet the computer's paddle, read from its straight
// path with the side walls turning it back: what a player reads from a
// ball's motion, nothing more.
struct Arrival {
    double ticks;  // ball ticks from the sight until it reaches the paddle's face
    double centre; // the ball's centre across the field then
};

// A ball coming at the paddle. None when it moves away, moves only across,
// or is already past the paddle.
std::optional<Arrival> arrivalOf(const Sight& sight, const SeenBall& ball);

// A ball moving away, if the other player sends it back: the way there and
// back. None when it comes at the paddle, moves only across, or is already
// past the other paddle.
std::optional<Arrival> returnOf(const Sight& sight, const SeenBall& ball);

// Where a ball's centre is after ticks ball ticks, the side walls turning it.
double centreAfter(const Sight& sight, const SeenBall& ball, double ticks);

} // namespace input

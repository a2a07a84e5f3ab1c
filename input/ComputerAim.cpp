// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerAim.h"

#include <algorithm>
#include <cmath>

namespace input {

namespace {

// The vertical distance a ball still has to go to touch the paddle's face,
// measured along its direction of travel toward the face at face.
double gapTo(const SeenBall& ball, double face, int toward)
{
    return toward < 0 ? ball.top - face : face - (ball.top + ball.size);
}

// The ball ticks until a ball gap away, moving speed per tick, overlaps the
// face: it has to pass the face, not only touch it.
double ticksFor(double gap, double speed)
{
    return gap < 0 ? 0 : std::floor(gap / speed) + 1;
}

} // namespace

double centreAfter(const Sight& s, const SeenBall& ball, double ticks)
{
    const double lo = s.leftWall + ball.size / 2;
    const double hi = s.rightWall - ball.size / 2;
    const double span = hi - lo;
    const double start = ball.left + ball.size / 2;
    if (span <= 0)
        return start;
    // Unfold the walls into a line of mirrored fields, then fold back.
    double x = std::fmod(start + ball.dx * ticks - lo, 2 * span);
    if (x < 0)
        x += 2 * span;
    if (x > span)
        x = 2 * span - x;
    return lo + x;
}

std::optional<Arrival> arrivalOf(const Sight& s, const SeenBall& ball)
{
    const int toward = s.toward();
    if (ball.dy * toward <= 0)
        return std::nullopt;
    const double gap = gapTo(ball, s.ownFace, toward);
    // Half a ball inside the paddle's row: it has gone by.
    if (gap < -ball.size / 2)
        return std::nullopt;
    const double ticks = ticksFor(gap, std::abs(ball.dy));
    return Arrival{ticks, centreAfter(s, ball, ticks)};
}

std::optional<Arrival> returnOf(const Sight& s, const SeenBall& ball)
{
    const int away = -s.toward();
    if (ball.dy * away <= 0)
        return std::nullopt;
    const double there = gapTo(ball, s.otherFace, away);
    if (there < -ball.size / 2)
        return std::nullopt;
    // From the other face back to this one.
    const double across = std::abs(s.otherFace - s.ownFace) - ball.size;
    const double ticks = ticksFor(std::max(there, 0.0) + across, std::abs(ball.dy));
    return Arrival{ticks, centreAfter(s, ball, ticks)};
}

} // namespace input

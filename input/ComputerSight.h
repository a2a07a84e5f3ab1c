// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class PingBopple;

namespace input {

// One ball as a player sees it: where it is and how far it moved in the last
// ball tick.
struct SeenBall {
    int index;
    double left, top, size; // twips; a ball is as tall as it is wide
    double dx, dy;          // twips per ball tick
};

// The field as the computer player sees it on one paddle tick: the walls, both
// paddles' faces, its own paddle and the balls in play.
struct Sight {
    int player;      // 1 plays at the top, 2 at the bottom
    double leftWall; // the inner edges of the walls
    double rightWall;
    double ownFace;    // the edge of its paddle that the balls meet
    double otherFace;  // and of the other player's
    double paddleLeft; // its own paddle
    double paddleWidth;
    double paddleStep;     // how far its paddle goes in one tick
    bool ballZeroRestarts; // losing ball 0 starts the round again (Classic)
    std::vector<SeenBall> balls;

    double paddleCentre() const { return paddleLeft + paddleWidth / 2; }
    // The sign of a ball's vertical step while it comes at this player.
    int toward() const { return player == 1 ? -1 : 1; }
};

// What player sees of field now.
Sight look(const PingBopple& field, int player);

} // namespace input

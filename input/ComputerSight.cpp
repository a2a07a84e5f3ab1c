// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComputerSight.h"

#include "screens/PingBopple.h"

namespace input {

Sight look(const PingBopple& field, int player)
{
    const auto& g = field.match().record;
    const auto& leftWall = field.Object(0);
    const auto& top = field.Object(1);
    const auto& bottom = field.Object(2);
    const auto& own = field.Object(player);

    Sight s;
    s.player = player;
    // The inner edges are the left wall's right side and the right wall's left side.
    s.leftWall = leftWall.left() + leftWall.width();
    s.rightWall = field.Object(3).left();
    const double topFace = top.top() + top.height();
    const double bottomFace = bottom.top();
    // Player 1 plays at the top, meeting balls at the top object's lower edge and aiming at the
    // bottom object's upper edge.
    s.ownFace = player == 1 ? topFace : bottomFace;
    s.otherFace = player == 1 ? bottomFace : topFace;
    s.paddleLeft = own.left();
    s.paddleWidth = own.width();
    // Kept as a magnitude, so a negative PaddleStep gives the same step.
    s.paddleStep = g.PaddleStep < 0 ? -g.PaddleStep : g.PaddleStep;
    s.ballZeroRestarts = g.ClassicMode;
    // Balls 0 to 12 are read and hidden ones dropped, so each SeenBall keeps its field index
    // rather than its place in the list.
    for (int i = 0; i <= 12; ++i) {
        const auto& ball = field.Ball(i);
        if (ball.isVisible())
            s.balls.push_back({i, ball.left(), ball.top(), ball.height(), double(g.BallDX(i)),
                               double(g.BallDY(i))});
    }
    return s;
}

} // namespace input

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Module1.h"

#include "Forms.h"
#include "GameEvents.h"
#include "PingBopple.h"
#include "WinForm.h"

#include "platform/Runtime.h"
#include "platform/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Module1 {

GameState Game;

namespace {

GameState::Integer whole(double twips)
{
    // Positions stay far inside 16 bits in play; saturate rather than wrap if not.
    using Limits = std::numeric_limits<GameState::Integer>;
    const long rounded =
        std::lrint(std::clamp(twips, double(Limits::min()), double(Limits::max())));
    return GameState::Integer(rounded);
}

} // namespace

Box BoxOf(const platform::Shape& shape)
{
    return {whole(shape.top()), whole(shape.height()), whole(shape.left()), whole(shape.width())};
}

namespace {
// Games ended so far: a round start whose game ends during its countdown sees
// this change and stops.
unsigned gamesEnded = 0;
} // namespace

void swapRecord(GameState& game, unsigned& ended)
{
    std::swap(Game, game);
    std::swap(gamesEnded, ended);
}

void StartRound()
{
    auto& g = Game;
    PingBopple& f = Forms::pingBopple();
    const unsigned game = gamesEnded;

    f.Timer4.setEnabled(false);
    f.TimeLabel.setCaption(QStringLiteral("----"));
    for (auto& ball : f.Ball)
        ball.setVisible(false);
    g.CountdownDone = false;
    g.Countdown = 3;
    f.LabelTime.setCaption(QStringLiteral("3"));
    f.LabelTime.setVisible(true);
    GameEvents::tell({GameEventKind::Countdown, 0, -1, 3});

    // Everything else goes on while the digit counts down; the pump sleeps
    // between events.
    while (!g.CountdownDone && game == gamesEnded) {
        f.WaitTimer.setEnabled(true);
        if (!platform::DoEvents())
            return; // the program has ended
    }
    f.WaitTimer.setEnabled(false);
    f.LabelTime.setVisible(false);
    if (game != gamesEnded)
        return; // the result is already shown: serve nothing, start nothing
    GameEvents::tell({GameEventKind::Go});

    for (int i = 0; i <= g.LastBall; ++i)
        f.SetBall(i);
    f.PlayerLabel(1).setCaption(QString::number(g.Score(1)));
    f.PlayerLabel(2).setCaption(QString::number(g.Score(2)));
    f.Timer5.setInterval(1000);
    f.TimeLabel.setCaption(QString::number(g.TimeLeft));
    g.PaddleDX(1) = 0;
    g.PaddleDX(2) = 0;
    f.Timer4.setEnabled(true);
}

void EndGame()
{
    auto& g = Game;
    PingBopple& f = Forms::pingBopple();
    WinForm& result = Forms::winForm();
    ++gamesEnded;

    QString text = WinForm::tr("Player 2 Wins!");
    if (g.Score(2) < g.Score(1))
        text = WinForm::tr("Player 1 Wins!");
    if (g.Score(1) == g.Score(2))
        text = WinForm::tr("   Tie Game!");
    result.Label1.setCaption(text);
    const int winner = g.Score(1) == g.Score(2) ? 0 : g.Score(1) > g.Score(2) ? 1 : 2;
    GameEvents::tell({GameEventKind::GameEnd, winner});
    result.showScore(g.Score(1), g.Score(2)); // before the scores are reset below

    for (auto* timer : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5})
        timer->setInterval(0);
    // A paddle moves only while its key is held on the playfield: a key still
    // down now is released on the result window.
    f.Timer1.setEnabled(false);
    f.Timer2.setEnabled(false);
    f.setPaused(false); // the next game starts running
    g.Score(1) = 0;
    g.Score(2) = 0; // the labels keep showing the old scores until the next round
    f.Object(1).setLeft(paddleHome);
    f.Object(2).setLeft(paddleHome);

    f.Hide();
    result.Show();
}

void QuitGame()
{
    platform::End();
}

} // namespace Module1

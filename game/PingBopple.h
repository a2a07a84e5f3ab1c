// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldNote.h"
#include "PaddleIntent.h"

#include "platform/FixedArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <array>

// The playfield: two walls, two paddles, thirteen balls, the score and clock
// labels, the countdown digit and the timers that drive play. Its controls are
// the model of the field: a ball is in play exactly while it is visible.
class PingBopple : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(PingBopple)

public:
    PingBopple();

    // Serves ball i: a random place near the middle, a step and a direction.
    void SetBall(int i);
    // One ball tick's passes over balls 0 to LastBall.
    void MoveBalls();
    void BounceBalls();
    void CheckIfWin();
    // One more point for player p (1 or 2), shown at once.
    void PlayerScore(int p);

    platform::Label Label3;    // "P1 score" on the right wall
    platform::Label Label2;    // "P2 score" on the left wall
    platform::Label Label1;    // "Time"
    platform::Label TimeLabel; // seconds left
    platform::Label LabelTime; // countdown digit
    // "Paused", over everything while the game is paused.
    platform::Label LabelPaused;
    // A word for the players for a moment, such as the sound going off.
    FieldNote Note;
    platform::FixedArray<platform::Shape, 0, 12> Ball;
    platform::FixedArray<platform::Label, 1, 2> PlayerLabel;
    // 0 left wall, 1 top paddle (player 1), 2 bottom paddle (player 2), 3 right wall.
    platform::FixedArray<platform::Shape, 0, 3> Object;

    platform::Timer Timer1;    // paddle 1
    platform::Timer Timer2;    // paddle 2
    platform::Timer Timer3;    // ball tick
    platform::Timer Timer4;    // regeneration
    platform::Timer Timer5;    // game clock
    platform::Timer WaitTimer; // countdown

    // The one way a paddle is driven, whoever drives it: exactly what its
    // player's keys do. Pressing sets the step that way and starts the
    // paddle; releasing either direction stops it, keeping the step. While
    // the game is paused a press does nothing.
    void PaddlePress(int player, PaddleDirection direction);
    void PaddleRelease(int player, PaddleDirection direction);

    // Network play: what this machine's players ask of the field (a paddle
    // press or release, Esc, the pause key) goes to `requests` instead of into
    // the game, so that both machines apply it at one agreed moment, through
    // applyPress, applyRelease, Module1::EndGame and setPaused. Losing the
    // keyboard then releases the paddles through it and pauses nothing.
    enum class Request { Press, Release, End, Pause };
    std::function<void(Request request, int player, PaddleDirection direction)> requests;
    void applyPress(int player, PaddleDirection direction);
    void applyRelease(int player, PaddleDirection direction);
    // The keys that drive the paddles on this window.
    PaddleKeyMap paddleKeys = standardPaddleKey;

    // P and Pause toggle it; the end of a game clears it. While paused every
    // game timer and the countdown stand still and the paddle keys do nothing.
    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    // Player preferences (set by the Options window; the defaults are the
    // plain game).
    bool pauseOnFocusLoss = true;  // pause by itself when another program takes the keyboard
    bool playInFullScreen = false; // show the field full screen when a game starts
    // Colours for players who need strong contrast; they change at once, also
    // during a game.
    void setHighContrast(bool on);
    bool highContrast() const { return highContrast_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_KeyUp(int keyCode, int shift) override;
    void Form_Deactivate() override;
    // P and Pause: the handlers see key repeats as presses and have no code
    // for Pause.
    void keyPressEvent(QKeyEvent* event) override;
    // Full screen while a game runs, when the player asks for it: on at the
    // game's start, off when it ends.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Bounce passes so far, and the pass in which each pair of balls last
    // rebounded (pairs i < j). The count starts high so that no pair is
    // taken for one that has just rebounded.
    unsigned bounceTick_ = 1u << 16;
    std::array<std::array<unsigned, 13>, 13> lastRebound_{};

    bool paused_ = false;
    bool highContrast_ = false;

    // Pauses the game when another program takes the keyboard during a rally.
    void applicationStateChanged(Qt::ApplicationState state);

    // F11: the field fills the screen, or comes back to its window. The pointer
    // stays out of the players' way in full screen.
    void setFieldFullScreen(bool on);

    // One step of paddle p, taken back whole if it would overlap a wall.
    void MovePaddle(int p);

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer5_Timer();
    void WaitTimer_Timer();
};

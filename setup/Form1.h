// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameEvents.h"
#include "game/GameState.h"

#include "platform/Form.h"
#include "platform/Label.h"

#include <QCoreApplication>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The Custom Rules dialog: number of balls, time limit, speed, regeneration
// and ball-to-ball bouncing, checked as a whole before a game starts.
class Form1 : public platform::Form, private GameListener {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    Form1();
    ~Form1() override;

    // Shows "You must fill out everything".
    void CustomE();

    // The ball and paddle tick, in ms, that OK gives the game it starts.
    GameState::Integer tickInterval() const { return tickInterval_; }

    platform::Label Label1, Label2, Label3, Label4;
    QLineEdit* Text1; // number of balls
    QLineEdit* Text2; // time limit, seconds
    QLineEdit* Text3; // regeneration time, seconds
    QLineEdit* Text4; // balls regenerated per regeneration tick
    QGroupBox* Frame1;
    QRadioButton* Option1; // Slow
    QRadioButton* Option2; // Medium
    QRadioButton* Option3; // Fast
    QCheckBox* Check1;     // regenerating balls
    QCheckBox* Check3;     // balls bounce off each other
    QPushButton* Command1; // OK
    QPushButton* Command2; // Cancel

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode, int shift) override;

private:
    // The speed the next game gets: what a speed option chose last, or the
    // tick of a game started since then (a preset played in between leaves
    // its own). Kept here, never written into a match in play: the dialog
    // stays up while its own game counts down.
    GameState::Integer tickInterval_ = 0;
    void chooseSpeed(GameState::Integer tick) { tickInterval_ = tick; }

    // A game this dialog started is counting down: the dialog stays up until
    // the countdown is over.
    bool counting_ = false;
    void gameEvent(const GameEvent& event) override;

    void Command1_Click();
    void Command2_Click();
};

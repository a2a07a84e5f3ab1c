// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/Label.h"

#include <QCoreApplication>

class QPushButton;

// The result window: who won, and where to go next.
class WinForm : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(WinForm)

public:
    WinForm();

    platform::Label Label1;     // the result text
    platform::Label LabelScore; // the final score under it, Player 1's first

    // Shows the final score of the game that just ended.
    void showScore(int player1, int player2);
    QPushButton* Command1; // "Play Again!"
    QPushButton* Command2; // "Exit"
    QPushButton* Command3; // "Watch Replay": the game that just ended, again

protected:
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void showEvent(QShowEvent* event) override;
};

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FixedArray.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Line.h"
#include "platform/Shape.h"

#include <QCoreApplication>

class QPushButton;

// The start screen: the title, a little decoration, and the way in.
class StartingScreen : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(StartingScreen)

public:
    StartingScreen();

    // F2 here and on the windows between games: Options, which goes back to `from` when closed.
    void openOptions(platform::Form& from);

    platform::Image Image1; // the title
    platform::FixedArray<platform::Shape, 0, 4> Shape1;
    platform::FixedArray<platform::Line, 1, 18> Line; // Line1 to Line18
    platform::Shape Strip;                            // under Options, Open Replay... and Network
    QPushButton* Command1;                            // Play
    QPushButton* Command2;                            // Quit
    QPushButton* Command3;                            // How to Play
    QPushButton* Command4;                            // About
    QPushButton* Command5;                            // Options
    QPushButton* Command6;                            // Network
    QPushButton* Command7;                            // Open Replay...

protected:
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
};

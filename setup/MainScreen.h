// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/Image.h"
#include "screens/GameStart.h"

#include <QCoreApplication>

class QPushButton;

// The mode select screen: four picture buttons start a preset game; Custom
// Rules opens the dialog; Exit goes back to the start screen.
class MainScreen : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(MainScreen)

public:
    // The four modes, each a minute long. Classic keeps the regeneration per tick the
    // previous game left.
    static const GameSetup classic, vurod, party, bounce;

    MainScreen();

    platform::Image Label1; // Classic
    platform::Image Label3; // Vurod
    platform::Image Label2; // Party
    platform::Image Label4; // Bounce
    QPushButton* Label5;    // "Custom Rules"
    QPushButton* Command1;  // "Exit"

protected:
    void Form_Unload() override;
    // 1 to 4 start the modes in the order of their pictures.
    void Form_KeyDown(int keyCode, int shift) override;

private:
    void StartPreset(const GameSetup& preset);
    void Label5_Click();
    void Command1_Click();
};

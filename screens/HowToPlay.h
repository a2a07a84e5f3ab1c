// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FixedArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Line.h"

#include <QCoreApplication>

class QPushButton;

// The instructions: who steers which paddle with which keys, and one rule of play.
class HowToPlay : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(HowToPlay)

public:
    HowToPlay();

    platform::FixedArray<platform::Label, 0, 9> Label1;
    platform::Label Label2;
    platform::Label Label3;
    platform::Line Line1, Line2, Line3;
    QPushButton* Command1; // Back

    // Beside them, the game's other keys under their heading, set apart by Line4.
    platform::Label OtherKeys;
    platform::FixedArray<platform::Label, 0, 7> OtherKey;    // a key's name
    platform::FixedArray<platform::Label, 0, 7> OtherKeyUse; // what it does
    platform::Line Line4, Line5;

    // Shows the players' keys in effect (it does so each time the window shows).
    void showKeys();

protected:
    void showEvent(QShowEvent* event) override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;

private:
    void addOtherKeys();
    void Command1_Click();
};

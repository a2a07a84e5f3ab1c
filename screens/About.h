// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Shape.h"

#include <QCoreApplication>

// Who made the game. No title bar, but a raised dialog edge, drawn by the window
// itself since the window system frames nothing without a title bar. Any
// character key or a click on the frame goes back to the start screen.
class About : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(About)

public:
    About();

    platform::Shape Frame1; // the frame everything sits in; a click on it returns
    platform::Label lblCompanyProduct;
    platform::Label lblProductName;
    platform::Label lblPlatform;
    platform::Label lblVersion;
    platform::Label Label1;
    platform::Shape Shape1;
    platform::Line Line1, Line2, Line3;

protected:
    void Form_KeyPress(int keyAscii) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Frame1_Click();
};

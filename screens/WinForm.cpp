// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WinForm.h"

#include "Forms.h"
#include "platform/Runtime.h"

#include "replay/RecentReplays.h"
#include "replay/ReplayWindow.h"
#include "screens/StartingScreen.h"
#include "setup/MainScreen.h"

#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"

namespace {
// The window as designed is 2175 twips high; Watch Replay has a row of its own under the other
// two buttons, which stay where they are.
constexpr double designedHeight = 2175, replayRow = 795;
} // namespace

WinForm::WinForm()
    : Form(
          {QStringLiteral("Vurod Bopple"), 2310, 2580, 4680, designedHeight + replayRow, Qt::black})
{
    Label1.move(720, 240, 3135, 615);
    Label1.setCaption(tr("   Tie Game!"));
    Label1.setColours(Qt::white, Qt::black);
    Label1.setFont(platform::fontOf(QStringLiteral("MS Sans Serif"), 24));
    addControl(Label1);

    // Across the window, in the gap between the result text and the buttons: room for each
    // player's name beside their number in every language.
    LabelScore.move(0, 870, 4680, 285);
    LabelScore.setAlignment(Qt::AlignHCenter);
    LabelScore.setColours(Qt::white, Qt::black);
    LabelScore.setFont(platform::fontOf(QStringLiteral("MS Sans Serif"), 12));
    addControl(LabelScore);

    Command1 = platform::makeCommandButton(this, tr("Play Again!"), {360, 1200, 1575, 615});
    Command2 = platform::makeCommandButton(this, tr("Exit"), {2520, 1200, 1575, 615});
    Command3 = platform::makeCommandButton(this, tr("&Watch Replay"), {1545, 1995, 1575, 615});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    platform::setTabOrder({Command1, Command2, Command3});
    Command1->setFocus();
}

void WinForm::showScore(int player1, int player2)
{
    LabelScore.setCaption(tr("Player 1 %1 : %2 Player 2").arg(player1).arg(player2));
}

void WinForm::Form_KeyDown(int keyCode, int /*shift*/)
{
    switch (keyCode) {
    case platform::vbKeyEscape:
        // The Esc that ended the game, held, stays here.
        if (!keyIsRepeat())
            Command2_Click();
        break;
    case platform::vbKeyF2:
        Forms::startingScreen().openOptions(*this);
        break;
    default:
        break;
    }
}

void WinForm::Form_Unload()
{
    platform::End();
}

void WinForm::Command1_Click()
{
    Hide();
    Forms::mainScreen().Show();
}

void WinForm::Command2_Click()
{
    Hide();
    Forms::startingScreen().Show();
}

void WinForm::Command3_Click()
{
    if (replay::recent().empty())
        return;
    Hide();
    replayWindow().watch(replay::recent().front(), [] { Forms::winForm().Show(); });
}

void WinForm::showEvent(QShowEvent* event)
{
    Command3->setEnabled(!replay::recent().empty());
    Form::showEvent(event);
}

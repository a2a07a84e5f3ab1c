// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainScreen.h"

#include "art/Art.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/GameStart.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "setup/Form1.h"

#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"

// Fields a preset does not name keep GameSetup's own defaults; classic alone sets classicMode and
// leaves the ball count at 0.
const GameSetup MainScreen::classic{
    .lastBall = 0, .classicMode = true, .tickInterval = 40, .baseSpeed = 50, .regenInterval = 10};
// Vurod, party and bounce all set randomSpeed; they differ in ball count, tick, base speed and how
// many balls regenerate how often.
const GameSetup MainScreen::vurod{.lastBall = 2,
                                  .tickInterval = 30,
                                  .baseSpeed = 10,
                                  .regenPerTick = 1,
                                  .regenInterval = 5000,
                                  .randomSpeed = true};
const GameSetup MainScreen::party{.lastBall = 12,
                                  .tickInterval = 50,
                                  .baseSpeed = 50,
                                  .regenPerTick = 7,
                                  .regenInterval = 3000,
                                  .randomSpeed = true,
                                  .paddleStep = 240};
// Of the four presets only bounce sets ballsBounce, and it has the shortest tick: 25 against 30,
// 40 and 50.
const GameSetup MainScreen::bounce{.lastBall = 3,
                                   .tickInterval = 25,
                                   .baseSpeed = 5,
                                   .regenPerTick = 1,
                                   .regenInterval = 3000,
                                   .ballsBounce = true,
                                   .randomSpeed = true};

namespace {

// Places one mode picture and gives it a painter that draws the mode's button with its caption.
void modePicture(platform::Image& image, const QString& text, double left, double top)
{
    // Every picture has the same size; with lefts 120 and 2520 and tops 120 and 1200 the four fill
    // a two-by-two grid with a gap of 150 across and 180 down.
    image.move(left, top, 2250, 900);
    // text is captured by value, so the painter keeps its own copy after the caller's translated
    // string is gone.
    image.setPicture(
        [text](QPainter& painter, const QRectF& box) { art::paintModeButton(painter, box, text); });
}

} // namespace

MainScreen::MainScreen()
    : Form({QStringLiteral("Vurod Bopple"), 2310, 2160, 4905, 2985, Qt::black})
{
    // Label1 and Label3 fill the top row, Label2 and Label4 the bottom, so reading order is
    // Classic, Vurod, Party, Bounce, the same as the digits 1 to 4.
    modePicture(Label1, tr("CLASSIC BOPPLE"), 120, 120);
    modePicture(Label3, tr("VUROD BOPPLE"), 2520, 120);
    modePicture(Label2, tr("PARTY BOPPLE"), 120, 1200);
    modePicture(Label4, tr("BOUNCE BOPPLE"), 2520, 1200);
    Label1.onClick = [this] { StartPreset(classic); };
    Label3.onClick = [this] { StartPreset(vurod); };
    Label2.onClick = [this] { StartPreset(party); };
    Label4.onClick = [this] { StartPreset(bounce); };
    // Screen readers name each picture after its mode, in words rather than capitals.
    Label1.setAccessibleName(tr("Classic Bopple"));
    Label3.setAccessibleName(tr("Vurod Bopple"));
    Label2.setAccessibleName(tr("Party Bopple"));
    Label4.setAccessibleName(tr("Bounce Bopple"));
    for (auto* image : {&Label1, &Label3, &Label2, &Label4})
        addControl(*image);

    Label5 = platform::makeCommandButton(this, tr("Custom Rules"), {360, 2280, 1815, 615});
    Command1 = platform::makeCommandButton(this, tr("Exit"), {2760, 2280, 1815, 615});
    connect(Label5, &QPushButton::clicked, this, [this] { Label5_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Only the two buttons are tab stops, Custom Rules first.
    platform::setTabOrder({Label5, Command1});
    Label5->setFocus();
}

void MainScreen::Form_KeyDown(int keyCode, int shift)
{
    // For players without a mouse: the pictures take no focus, so a digit
    // stands for each, left to right and top to bottom. Chords are others' keys.
    constexpr int ctrlOrAlt = 2 | 4;
    // Any shift value with bit 2 or 4 set returns here; shift 1 alone passes, since 1 & 6 is 0.
    if (shift & ctrlOrAlt)
        return;
    switch (keyCode) {
    case platform::vbKeyEscape:
        // A held Esc that left the window before this one goes no further.
        if (!keyIsRepeat())
            Command1_Click();
        break;
    case platform::vbKeyF2:
        // F2 opens the start screen's options, handed this screen.
        Forms::startingScreen().openOptions(*this);
        break;
    case '1':
        StartPreset(classic);
        break;
    case '2':
        StartPreset(vurod);
        break;
    case '3':
        StartPreset(party);
        break;
    case '4':
        StartPreset(bounce);
        break;
    default:
        break;
    }
}

// When GameStart::diverted takes the preset, this screen stays up and nothing else happens;
// otherwise the playfield is shown and this screen hidden before startGame, so the game begins on
// a window already on screen.
void MainScreen::StartPreset(const GameSetup& preset)
{
    if (GameStart::diverted(preset))
        return;

    PingBopple& field = Forms::pingBopple();
    field.Show();
    Hide();
    field.startGame(preset);
}

// Unloading the mode screen ends the whole program, unlike Exit, which only goes back to the start
// screen.
void MainScreen::Form_Unload()
{
    platform::End();
}

void MainScreen::Label5_Click()
{
    // The mode screen hides before the Custom Rules dialog shows, so only one of the two is up.
    Hide();
    Forms::form1().Show();
}

void MainScreen::Command1_Click()
{
    Hide();
    Forms::startingScreen().Show();
}

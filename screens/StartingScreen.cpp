// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartingScreen.h"

#include "About.h"
#include "HowToPlay.h"

#include "art/Art.h"
#include "net/NetworkWindow.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "replay/OpenReplay.h"
#include "screens/Forms.h"
#include "setup/MainScreen.h"

#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"

namespace {

// Circles, left and top.
constexpr double circles[5][2] = {
    {240, 240}, {3000, 4200}, {1320, 2280}, {4920, 1800}, {2880, 2880}};

// Lines 1 to 18: x1, y1, x2, y2. The first three are rules across the screen;
// each later group of three trails a circle as a motion streak.
constexpr double lines[18][4] = {
    {240, 120, 5520, 120},    {240, 360, 5520, 360},    {240, 2040, 5640, 2040},
    {600, 240, 960, 0},       {720, 360, 1080, 120},    {720, 480, 1200, 360},
    {1680, 2400, 2160, 2280}, {1680, 2280, 2160, 2160}, {1680, 2520, 2160, 2400},
    {4920, 2160, 4800, 2520}, {5040, 2280, 4920, 2520}, {5160, 2280, 5160, 2520},
    {3000, 3360, 3120, 3720}, {3120, 3360, 3240, 3600}, {3240, 3240, 3480, 3600},
    {3000, 4560, 2520, 4680}, {2880, 4440, 2400, 4560}, {3000, 4320, 2520, 4440},
};

} // namespace

// The title screen keeps its 5850 x 4680 twips as drawn; Options, Open Replay... and Network have a
// strip of their own below, clear of the art, so the window is that much taller.
constexpr double artHeight = 4680, stripHeight = 720;

StartingScreen::StartingScreen()
    : Form({QStringLiteral("Vurod Bopple"), 1800, 1335, 5850, artHeight + stripHeight, Qt::black})
{
    // The title goes underneath: a circle's edge overlaps its black margin.
    Image1.move(240, 480, 5250, 1350);
    Image1.setPicture(art::paintTitle);
    addControl(Image1);

    for (int i = 0; i <= 4; ++i) {
        auto& circle = Shape1(i);
        circle.move(circles[i][0], circles[i][1], 375, 375);
        circle.setKind(platform::Shape::Circle);
        circle.setFill(QColor(255, 0, 0));
        addControl(circle);
    }
    for (int i = 1; i <= 18; ++i) {
        const auto& p = lines[i - 1];
        Line(i).setPoints(p[0], p[1], p[2], p[3]);
        Line(i).setColour(Qt::white);
        addControl(Line(i));
    }

    // The strip: a shade apart from the art, so that the streaks that run off the art's bottom
    // edge still end at an edge.
    Strip.move(0, artHeight, 5850, stripHeight);
    Strip.setFill(QColor(40, 40, 40));
    Strip.setBorder(QColor(), 0);
    addControl(Strip);

    using platform::makeCommandButton;
    Command1 = makeCommandButton(this, tr("Play"), {360, 2640, 1575, 615});
    Command2 = makeCommandButton(this, tr("Quit"), {3960, 2640, 1575, 615});
    Command3 = makeCommandButton(this, tr("How to Play"), {360, 3840, 1575, 615});
    Command4 = makeCommandButton(this, tr("About"), {3960, 3840, 1575, 615});
    // Under the columns of the buttons above.
    Command5 = makeCommandButton(this, tr("&Options"), {360, artHeight + 120, 1575, 480});
    Command6 = makeCommandButton(this, tr("&Network"), {3960, artHeight + 120, 1575, 480});
    Command7 = makeCommandButton(this, tr("Open &Replay..."), {2160, artHeight + 120, 1575, 480});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    platform::setTabOrder({Command1, Command2, Command3, Command4, Command5, Command7, Command6});
    Command1->setFocus();
}

void StartingScreen::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyF2)
        Command5_Click();
}

void StartingScreen::Form_Unload()
{
    platform::End();
}

void StartingScreen::Command1_Click()
{
    Hide();
    Forms::mainScreen().Show();
}

void StartingScreen::Command2_Click()
{
    platform::End();
}

void StartingScreen::Command3_Click()
{
    Hide();
    Forms::howToPlay().Show();
}

void StartingScreen::Command4_Click()
{
    Hide();
    Forms::about().Show();
}

void StartingScreen::Command5_Click()
{
    openOptions(*this);
}

void StartingScreen::openOptions(platform::Form& from)
{
    options::window().openFrom(from);
}

void StartingScreen::Command6_Click()
{
    Hide();
    net::networkWindow().Show();
}

void StartingScreen::Command7_Click()
{
    const QString path = replay::chooseFileToOpen(this);
    if (path.isEmpty())
        return;
    Hide();
    replay::openFile(path, [] { Forms::startingScreen().Show(); });
}

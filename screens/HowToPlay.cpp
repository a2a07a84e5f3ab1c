// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HowToPlay.h"

#include "StartingScreen.h"

#include "game/Forms.h"
#include "game/Module1.h"

#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"

namespace {

struct Text {
    int index;
    double left, top, width, height;
    const char* caption;
    double points;
};

// The key table, read as rows: "Player 1" / "Player 2", then LEFT and RIGHT.
constexpr Text table[] = {
    {0, 120, 120, 3255, 375, QT_TRANSLATE_NOOP("HowToPlay", "Player 1 is the top paddle"), 13.5},
    {1, 120, 600, 3735, 375, QT_TRANSLATE_NOOP("HowToPlay", "Player 2 is the bottom paddle"), 13.5},
    {2, 1080, 1320, 855, 255, QT_TRANSLATE_NOOP("HowToPlay", "Player 1"), 12},
    {5, 2520, 1320, 855, 255, QT_TRANSLATE_NOOP("HowToPlay", "Player 2"), 12},
    {8, 120, 1680, 735, 255, QT_TRANSLATE_NOOP("HowToPlay", "LEFT :"), 12},
    {6, 1080, 1680, 855, 255, QT_TRANSLATE_NOOP("HowToPlay", "left key"), 12},
    {3, 2760, 1680, 255, 255, "a", 12},
    {9, 120, 2040, 975, 255, QT_TRANSLATE_NOOP("HowToPlay", "RIGHT :"), 12},
    {7, 1080, 2040, 975, 375, QT_TRANSLATE_NOOP("HowToPlay", "right key"), 12},
    {4, 2760, 2040, 255, 255, "s", 12},
};

void whiteOnBlack(platform::Label& label, const QString& caption, double left, double top,
                  double width, double height)
{
    label.move(left, top, width, height);
    label.setCaption(caption);
    label.setColours(Qt::white, Qt::black);
}

void rule(platform::Line& line, double y)
{
    line.setPoints(120, y, 3720, y);
    line.setColour(Qt::white);
}

} // namespace

HowToPlay::HowToPlay()
    : Form({tr("Instructions"), 2730, 1845, 3900, 5130, Qt::black})
{
    const QString sansSerif = QStringLiteral("MS Sans Serif");
    for (const Text& t : table) {
        auto& label = Label1(t.index);
        whiteOnBlack(label, tr(t.caption), t.left, t.top, t.width, t.height);
        label.setFont(platform::fontOf(sansSerif, t.points));
        addControl(label);
    }
    whiteOnBlack(Label3,
                 tr("If the ball hits the paddle on the side, then the ball will start "
                    "to bounce inside the paddle, giving you a chance to save the ball! "),
                 240, 2520, 3135, 1575);
    Label3.setFont(platform::fontOf(sansSerif, 12));
    whiteOnBlack(Label2, tr("Press Esc to stop playing in the middle of a game"), 1920, 4440, 1815,
                 495);
    addControl(Label3);
    addControl(Label2);

    rule(Line2, 1200);
    rule(Line1, 2400);
    rule(Line3, 4080);
    for (auto* line : {&Line1, &Line2, &Line3})
        addControl(*line);

    Command1 = platform::makeCommandButton(this, tr("Back"), {120, 4320, 1575, 615});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1->setFocus();
}

void HowToPlay::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape && !keyIsRepeat())
        Command1_Click();
}

void HowToPlay::Form_Unload()
{
    Module1::QuitGame();
}

void HowToPlay::Command1_Click()
{
    Hide();
    Forms::startingScreen().Show();
}

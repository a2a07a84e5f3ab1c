// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HowToPlay.h"

#include "StartingScreen.h"

#include "input/KeyBindings.h"
#include "input/KeyNames.h"
#include "options/Apply.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"

#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/WindowedControls.h"

#include <algorithm>
#include <iterator>
#include <xkbcommon/xkbcommon-keysyms.h>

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

// A player's keys in the table: the Label1 index, and where a key's name goes when the player
// has keys of their own: under the player's heading, as wide as the column.
struct KeyCell {
    int player;
    PaddleDirection direction;
    int index;
    double left;
};
constexpr double nameWidth = 1320;
constexpr KeyCell keyCells[] = {
    {1, PaddleDirection::Left, 6, 1080},
    {1, PaddleDirection::Right, 7, 1080},
    {2, PaddleDirection::Left, 3, 2520},
    {2, PaddleDirection::Right, 4, 2520},
};

const Text& textOf(int index)
{
    return *std::find_if(std::begin(table), std::end(table),
                         [index](const Text& t) { return t.index == index; });
}

// The game's other keys, beside the instructions: twips.
constexpr double panelLeft = 4080, panelWidth = 3240, rowTop = 690, rowHeight = 540;
// In each row the key, then what it does.
constexpr double keyWidth = 1080, useLeft = panelLeft + keyWidth + 60,
                 useWidth = panelLeft + panelWidth - useLeft;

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

// The instructions take the left 3900 twips; the other keys the room to their right.
HowToPlay::HowToPlay()
    : Form({tr("Instructions"), 2730, 1845, 7440, 5130, Qt::black})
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

    addOtherKeys();

    Command1 = platform::makeCommandButton(this, tr("Back"), {120, 4320, 1575, 615});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Command1->setFocus();
}

// Beside the instructions, apart from them: the keys that are not a paddle's.
void HowToPlay::addOtherKeys()
{
    using input::keynames::symbolLabel;
    whiteOnBlack(OtherKeys, tr("Other keys"), panelLeft, 120, panelWidth, 375);
    OtherKeys.setFont(platform::fontOf(QStringLiteral("MS Sans Serif"), 13.5));
    addControl(OtherKeys);
    Line4.setPoints(3960, 120, 3960, 5010);
    Line5.setPoints(panelLeft, 600, panelLeft + panelWidth, 600);
    for (auto* line : {&Line4, &Line5}) {
        line->setColour(Qt::white);
        addControl(*line);
    }
    const std::pair<QString, QString> rows[] = {
        {tr("%1 or %2").arg(symbolLabel(XKB_KEY_p), symbolLabel(XKB_KEY_Pause)),
         tr("Pause the game, or go on")},
        {symbolLabel(XKB_KEY_m), tr("Sound off, or on again")},
        {symbolLabel(XKB_KEY_F11), tr("The field fills the screen, or not")},
        {tr("Ctrl+Plus"), tr("Larger windows")},
        {tr("Ctrl+Minus"), tr("Smaller windows")},
        {tr("Ctrl+0"), tr("Windows at their normal size")},
        {tr("1 to 4"), tr("Start a mode, on the mode select")},
        {symbolLabel(XKB_KEY_F2), tr("Options, between games")},
    };
    static_assert(std::size(rows) == decltype(OtherKey)::upper + 1);
    const QFont font = platform::fontOf(QStringLiteral("MS Sans Serif"), 9.75);
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const double top = rowTop + i * rowHeight;
        whiteOnBlack(OtherKey(i), rows[i].first, panelLeft, top, keyWidth, rowHeight);
        whiteOnBlack(OtherKeyUse(i), rows[i].second, useLeft, top, useWidth, rowHeight);
        for (auto* label : {&OtherKey(i), &OtherKeyUse(i)}) {
            label->setFont(font);
            addControl(*label);
        }
    }
}

// The players' keys in effect: the table as it stands for the standard keys, and each key's
// name, as Options names it, for a player who has keys of their own.
void HowToPlay::showKeys()
{
    const input::BothPlayersKeys& keys = options::settings().values().players.keys;
    for (const KeyCell& cell : keyCells) {
        const Text& t = textOf(cell.index);
        auto& label = Label1(cell.index);
        if (keys[std::size_t(cell.player - 1)].isStandard()) {
            label.move(t.left, t.top, t.width, t.height);
            label.setCaption(tr(t.caption));
        } else {
            label.move(cell.left, t.top, nameWidth, t.height);
            label.setCaption(input::keyLabel(keys, cell.player, cell.direction));
        }
    }
}

void HowToPlay::showEvent(QShowEvent* event)
{
    // Keys may have been rebound in Options since the last visit, or the keyboard's layout changed.
    input::keynames::reload();
    showKeys();
    Form::showEvent(event);
}

void HowToPlay::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape && !keyIsRepeat())
        Command1_Click();
}

void HowToPlay::Form_Unload()
{
    platform::End();
}

void HowToPlay::Command1_Click()
{
    Hide();
    Forms::startingScreen().Show();
}

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"
#include "screens/GameListeners.h"

#include "screens/Forms.h"
#include "screens/GameStart.h"
#include "screens/PingBopple.h"
#include "setup/MainScreen.h"

#include "platform/Convert.h"
#include "platform/KeyCodes.h"
#include "platform/Runtime.h"
#include "platform/RuntimeError.h"
#include "platform/WindowedControls.h"

namespace {

void caption(platform::Label& label, const QString& text, double left, double top, double width,
             double height)
{
    label.move(left, top, width, height);
    label.setCaption(text);
}

} // namespace

Form1::Form1()
    : Form({tr("Custom Rules"), 2835, 1635, 3165, 3585, QColor()})
{
    using platform::makeCheckBox;
    using platform::makeCommandButton;
    using platform::makeOptionButton;
    using platform::makeTextBox;

    caption(Label1, tr("Number of Balls"), 120, 120, 1335, 255);
    caption(Label2, tr("Time Limit (seconds)"), 1440, 600, 975, 375);
    caption(Label3, tr("Regeneration Time(seconds)"), 120, 2040, 1095, 495);
    caption(Label4, tr("Balls regenerated"), 1800, 2040, 855, 495);
    for (auto* label : {&Label1, &Label2, &Label3, &Label4})
        addControl(*label);

    Text1 = makeTextBox(this, QString(), {1320, 120, 1575, 285}, Label1.caption());
    Text2 = makeTextBox(this, QStringLiteral("60"), {2280, 600, 615, 405}, Label2.caption());
    Frame1 = platform::makeFrame(this, tr("Game Speed"), {120, 480, 1215, 1455});
    Option1 = makeOptionButton(Frame1, tr("Slow"), {120, 240, 975, 255});
    Option2 = makeOptionButton(Frame1, tr("Medium"), {120, 600, 975, 375});
    Option3 = makeOptionButton(Frame1, tr("Fast"), {120, 1080, 975, 255});
    Check1 = makeCheckBox(this, tr("Regenerating Balls"), {1440, 1080, 1575, 495});
    Check3 = makeCheckBox(this, tr("Balls Bounce off each other"), {1440, 1560, 1695, 375});
    Text3 = makeTextBox(this, QStringLiteral("10"), {1200, 2040, 495, 495}, Label3.caption());
    Text4 = makeTextBox(this, QStringLiteral("1"), {2760, 2040, 375, 495}, Label4.caption());
    Command1 = makeCommandButton(this, tr("OK"), {120, 2640, 1455, 855});
    Command2 = makeCommandButton(this, tr("Cancel"), {1680, 2640, 1455, 855});

    connect(Option1, &QRadioButton::clicked, this, [this] { chooseSpeed(100); });
    connect(Option2, &QRadioButton::clicked, this, [this] { chooseSpeed(50); });
    connect(Option3, &QRadioButton::clicked, this, [this] { chooseSpeed(30); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    platform::setTabOrder({Text1, Option1, Option2, Option3, Check1, Command1, Command2, Text2,
                           Text3, Text4, Check3});
    Text1->setFocus();
    GameEvents::addListener(this);
}

Form1::~Form1()
{
    GameEvents::removeListener(this);
}

void Form1::Form_Load()
{
    chooseSpeed(50);
    Option2->setChecked(true);
}

void Form1::Form_Unload()
{
    platform::End();
}

void Form1::CustomE()
{
    platform::MsgBox(tr("You must fill out everything"));
}

void Form1::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        CustomE();
        return;
    }

    // Every entry converted and checked before anything is written; the rest is Custom Rules'
    // own: served without a base speed, the clock running through the countdown.
    GameSetup setup{.tickInterval = tickInterval_,
                    .ballsBounce = Check3->isChecked(),
                    .randomSpeed = true,
                    .clockInCountdown = true};
    try {
        const double balls = platform::toReal(Text1->text());
        if (balls > 13 || balls < 1) {
            platform::MsgBox(tr("Number of balls is too high or too low"));
            return;
        }
        setup.lastBall = platform::roundToInteger(balls - 1);
        setup.timeLimit = Text2->text().isEmpty() ? 60 : platform::toInteger(Text2->text());
        setup.regenPerTick = platform::toInteger(Text4->text());
        setup.regenInterval = 0; // without regeneration lost balls never return
        if (Check1->isChecked()) {
            setup.regenInterval = platform::roundToLong(1000 * platform::toReal(Text3->text()));
            platform::Timer::checkInterval(setup.regenInterval);
        }
    } catch (const platform::RuntimeError& error) {
        // Nothing has been written and nothing started: back to the modes,
        // unless an earlier OK's game is counting down, which goes on (and may
        // start while the message is open).
        const bool gameOn = counting_;
        platform::MsgBox(error.description());
        if (gameOn)
            return;
        Hide();
        Forms::mainScreen().Show();
        return;
    }

    if (GameStart::diverted(setup)) {
        Hide();
        return;
    }

    PingBopple& f = Forms::pingBopple();
    counting_ = true;
    f.Show();
    f.startGame(setup);
}

void Form1::gameEvent(const GameEvent& event)
{
    // A round opening on the field: any game's start, this dialog's own too.
    if (event.kind == GameEventKind::Countdown && event.digit == 3)
        chooseSpeed(Forms::pingBopple().match().record.TickInterval);
    if (counting_ && (event.kind == GameEventKind::Go || event.kind == GameEventKind::GameEnd)) {
        counting_ = false;
        Hide();
    }
}

void Form1::Form_KeyDown(int keyCode, int /*shift*/)
{
    // Esc is Cancel; a text box passes it on, as it does not take it.
    if (keyCode == platform::vbKeyEscape && !keyIsRepeat())
        Command2_Click();
}

void Form1::Command2_Click()
{
    Hide();
    // The mode select never comes up over a game that is counting down.
    if (!counting_)
        Forms::mainScreen().Show();
}

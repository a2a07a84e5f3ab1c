// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyTest.h"

#include "Apply.h"
#include "Options.h"

#include "input/KeyBindings.h"
#include "screens/Forms.h"

#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

// Layout, in twips.
constexpr double formWidth = 5400, formHeight = 3360;
constexpr double margin = 240;
constexpr double boxWidth = 1680, boxHeight = 480, boxGap = 240;
constexpr double captionWidth = formWidth - 2 * margin - 2 * boxWidth - boxGap;
constexpr double rowTop[2] = {960, 1620};

const QColor unlit(224, 224, 224);
const QColor lit(255, 208, 0);

// A key press that comes this soon after another key's release came in the
// same report of the keyboard (a USB keyboard reports every 8 ms or faster).
constexpr quint64 sameReportMs = 8;

} // namespace

QString KeyTest::hintText()
{
    return tr("Your keyboard cannot report this combination; choose other keys or a gamepad.");
}

KeyTest::KeyTest()
    : Form({tr("Key test"), 1800 + (5850 - formWidth) / 2, 1335 + (4680 - formHeight) / 2,
            formWidth, formHeight, QColor()})
{
    Intro.move(margin, 180, formWidth - 2 * margin, 600);
    Intro.setCaption(tr("Both players: hold your keys, alone and together. Each key lights "
                        "while the game hears it."));
    addControl(Intro);
    for (std::size_t player = 0; player < 2; ++player) {
        PlayerCaption[player].move(margin, rowTop[player] + 120, captionWidth, 255);
        PlayerCaption[player].setCaption(tr("Player %1").arg(player + 1));
        addControl(PlayerCaption[player]);
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t i = 2 * player + side;
            const double left = margin + captionWidth + side * (boxWidth + boxGap);
            Box[i].move(left, rowTop[player], boxWidth, boxHeight);
            Box[i].setKind(platform::Shape::RoundedRectangle);
            Box[i].setFill(unlit);
            Box[i].setBorder(Qt::black);
            addControl(Box[i]);
            KeyName[i].move(left + 60, rowTop[player] + 120, boxWidth - 120, 255);
            KeyName[i].setAlignment(Qt::AlignHCenter);
            addControl(KeyName[i]);
        }
    }
    Hint.move(margin, 2280, formWidth - 2 * margin, 480);
    Hint.setColours(QColor(176, 0, 0), QColor());
    Hint.setVisible(false);
    Hint.setCaption(hintText());
    addControl(Hint);
    Back.move(margin, 2940, formWidth - 2 * margin, 255);
    Back.setCaption(tr("Esc goes back to Options."));
    addControl(Back);
}

void KeyTest::showEvent(QShowEvent* event)
{
    const auto& keys = options::settings().values().players.keys;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto direction = i % 2 == 0 ? PaddleDirection::Left : PaddleDirection::Right;
        KeyName[i].setCaption((i % 2 == 0 ? tr("left: %1") : tr("right: %1"))
                                  .arg(input::keyLabel(keys, int(i / 2) + 1, direction)));
    }
    Hint.setVisible(false);
    releaseSeen_ = false;
    Form::showEvent(event);
}

std::optional<std::size_t> KeyTest::boxOf(const QKeyEvent& event) const
{
    // The keys of both players, whoever drives their paddle in a game.
    const auto map = input::keyMapFor(options::settings().values().players.keys, {true, true});
    const auto intent = map({platform::keyCodeOf(event), event.nativeScanCode()});
    if (!intent)
        return std::nullopt;
    return std::size_t(2 * (intent->player - 1) +
                       (intent->direction == PaddleDirection::Left ? 0 : 1));
}

void KeyTest::light(std::size_t box, bool on)
{
    held_[box] = on;
    Box[box].setFill(on ? lit : unlit);
}

// A keyboard that cannot tell which keys are held when three or more are
// down (ghosting) drops the press of the key that would make the combination
// ambiguous: we cannot see a press that never comes. What we can see is the
// keyboard catching up: once one of the other keys is let go, the combination
// is clear again and the dropped key's press arrives in the same report as
// that release. So: a bound key's press that comes with the release of
// another bound key, while a third is still held, was held all along and not
// reported.
void KeyTest::keyPressEvent(QKeyEvent* event)
{
    const auto box = event->isAutoRepeat() ? std::nullopt : boxOf(*event);
    if (box && !held_[*box]) {
        if (releaseSeen_ && event->timestamp() - releaseTime_ <= sameReportMs)
            Hint.setVisible(true);
        releaseSeen_ = false;
        light(*box, true);
        return;
    }
    if (!box)
        Form::keyPressEvent(event);
}

void KeyTest::keyReleaseEvent(QKeyEvent* event)
{
    const auto box = event->isAutoRepeat() ? std::nullopt : boxOf(*event);
    if (box && held_[*box]) {
        light(*box, false);
        releaseSeen_ = std::count(held_.begin(), held_.end(), true) > 0;
        releaseTime_ = event->timestamp();
        return;
    }
    if (!box)
        Form::keyReleaseEvent(event);
}

void KeyTest::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape)
        goBack();
}

void KeyTest::Form_Deactivate()
{
    // Releases now go elsewhere: nothing stays lit.
    for (std::size_t i = 0; i < held_.size(); ++i)
        light(i, false);
    releaseSeen_ = false;
}

void KeyTest::Form_Unload()
{
    goBack();
}

void KeyTest::goBack()
{
    Hide();
    options::window().Show();
}

namespace options {

KeyTest& keyTest()
{
    return static_cast<KeyTest&>(
        Forms::addedWindow("KeyTest", [] { return std::make_unique<KeyTest>(); }));
}

} // namespace options

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayText.h"

#include "screens/WinForm.h"
#include "setup/MainScreen.h"

QString ReplayText::mode(const GameSetup& setup)
{
    // A preset leaves the regeneration count to the game; the replay may have it either way.
    const auto same = [&setup](GameSetup preset) {
        // A preset with no count of its own takes the setup's, so it matches whatever count the
        // replay recorded; a preset that sets one must match it exactly.
        if (!preset.regenPerTick)
            preset.regenPerTick = setup.regenPerTick;
        return preset == setup;
    };
    // The first preset that matches names the mode; a setup that matches none is "Custom Rules".
    if (same(MainScreen::classic))
        return MainScreen::tr("Classic Bopple");
    if (same(MainScreen::vurod))
        return MainScreen::tr("Vurod Bopple");
    if (same(MainScreen::party))
        return MainScreen::tr("Party Bopple");
    if (same(MainScreen::bounce))
        return MainScreen::tr("Bounce Bopple");
    return MainScreen::tr("Custom Rules");
}

QString ReplayText::driver(const Replay::Driver& driver)
{
    switch (driver.kind) {
    case Replay::DriverKind::Keyboard:
        return tr("keys");
    case Replay::DriverKind::Gamepad:
        return tr("gamepad");
    case Replay::DriverKind::Network:
        return tr("network");
    case Replay::DriverKind::Computer:
        break;
    }
    // Level 0 is easy and 2 is hard; 1 and any other level read as normal.
    switch (driver.level) {
    case 0:
        return tr("computer (easy)");
    case 2:
        return tr("computer (hard)");
    default:
        return tr("computer (normal)");
    }
}

QString ReplayText::drivers(const Replay& replay)
{
    return tr("Player 1: %1    Player 2: %2")
        .arg(driver(replay.drivers[0]), driver(replay.drivers[1]));
}

QString ReplayText::result(const Replay::Result& result)
{
    // The tie text comes with leading spaces; it is trimmed below, so all three results line up
    // the same way before the score.
    QString text = WinForm::tr("   Tie Game!");
    if (result.winner == 1)
        text = WinForm::tr("Player 1 Wins!");
    else if (result.winner == 2)
        text = WinForm::tr("Player 2 Wins!");
    return text.trimmed() + QStringLiteral("   ") +
           WinForm::tr("Player 1 %1 : %2 Player 2").arg(result.score[0]).arg(result.score[1]);
}

QString ReplayText::time(std::int64_t ms)
{
    // Negative times show as "0:00.0".
    ms = std::max<std::int64_t>(ms, 0);
    // Truncated to tenths: 64000 ms gives 640 tenths, so 640 / 600 = 1 minute, 64 % 60 = 4 seconds
    // padded to "04", and 0 tenths: "1:04.0". 1999 ms gives 19 tenths: "0:01.9".
    const std::int64_t tenths = ms / 100;
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString ReplayText::summary(const Replay& replay)
{
    // The score here is the final score, whatever the position in the replay: "Party Bopple, 5 :
    // 3, 1:04.0".
    return tr("%1, %2 : %3, %4")
        .arg(mode(replay.setup))
        .arg(replay.result.score[0])
        .arg(replay.result.score[1])
        .arg(time(replay.duration()));
}

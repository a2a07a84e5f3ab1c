// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpponentMatch.h"

#include "game/Module1.h"
#include "input/Drivers.h"
#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include <QPushButton>

namespace bench {

namespace {

input::Driver driverOf(const Side& side)
{
    return side.computer ? input::Driver::computer(*side.computer) : input::Driver::keyboard();
}

platform::Image& pictureOf(PresetMode mode)
{
    MainScreen& modes = Forms::mainScreen();
    switch (mode) {
    case PresetMode::Classic:
        return modes.Label1;
    case PresetMode::Vurod:
        return modes.Label3;
    case PresetMode::Party:
        break;
    case PresetMode::Bounce:
        return modes.Label4;
    }
    return modes.Label2;
}

// Longer than any game: the clock, and a countdown for each lost ball 0 in
// Classic.
constexpr std::int64_t gameLimitMs = 10 * 60 * 1000;

} // namespace

QString nameOf(PresetMode mode)
{
    switch (mode) {
    case PresetMode::Classic:
        return QStringLiteral("Classic");
    case PresetMode::Vurod:
        return QStringLiteral("Vurod");
    case PresetMode::Party:
        break;
    case PresetMode::Bounce:
        return QStringLiteral("Bounce");
    }
    return QStringLiteral("Party");
}

QString Side::name() const
{
    if (!computer)
        return QStringLiteral("idle");
    switch (*computer) {
    case input::Level::Easy:
        return QStringLiteral("Easy");
    case input::Level::Normal:
        break;
    case input::Level::Hard:
        return QStringLiteral("Hard");
    }
    return QStringLiteral("Normal");
}

OpponentMatch::OpponentMatch(platform::ManualClock& clock)
    : clock_(clock)
{
    Forms::pingBopple();
    Forms::winForm();
    Forms::startingScreen().Command1->click(); // Play
}

OpponentMatch::~OpponentMatch()
{
    Forms::unloadAll();
}

std::optional<Score> OpponentMatch::play(PresetMode mode, const Side& player1, const Side& player2,
                                         std::uint64_t seed)
{
    PingBopple& field = Forms::pingBopple();
    WinForm& result = Forms::winForm();
    input::Players players;
    players.drivers = {driverOf(player1), driverOf(player2)};
    input::setPlayers(field, players);
    input::seedComputers(seed);
    Forms::pingBopple().match().random.seed(seed);

    // The round start returns after its countdown; the game plays on from there.
    pictureOf(mode).onClick();
    if (!clock_.advanceUntil([&] { return result.isVisible(); }, gameLimitMs))
        return std::nullopt;
    // The game has set its scores back to 0; the score labels keep the last ones.
    const Score score{field.PlayerLabel(1).caption().toInt(),
                      field.PlayerLabel(2).caption().toInt()};
    result.Command1->click(); // Play Again!: the mode select
    return score;
}

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace input {

// How well the computer plays.
enum class Level { Easy, Normal, Hard };

// Who drives one player's paddle: the player's keys, a gamepad or the computer.
struct Driver {
    enum class Kind { Keyboard, Gamepad, Computer };
    Kind kind = Kind::Keyboard;
    Level level = Level::Normal; // the computer's
    QString pad;                 // the gamepad's identity, as gamepads::connected() names it

    static Driver keyboard() { return {}; }
    static Driver computer(Level level) { return {Kind::Computer, level, {}}; }
    static Driver gamepad(const QString& pad) { return {Kind::Gamepad, Level::Normal, pad}; }

    bool operator==(const Driver&) const = default;
};

// The settings file's text for a driver: "keyboard", "computer easy" (normal,
// hard) or "gamepad " and the pad's identity. Parsing accepts exactly what
// driverText writes.
QString driverText(const Driver& driver);
std::optional<Driver> parseDriver(const QString& text);

} // namespace input

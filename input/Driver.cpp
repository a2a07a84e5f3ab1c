// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Driver.h"

#include <algorithm>
#include <array>

namespace input {

namespace {

// Indexed by Level's value, so the order must stay Easy, Normal, Hard for both functions below.
constexpr std::array levelNames{"easy", "normal", "hard"};
const QString computerPrefix = QStringLiteral("computer ");
const QString gamepadPrefix = QStringLiteral("gamepad ");

} // namespace

QString driverText(const Driver& driver)
{
    switch (driver.kind) {
    case Driver::Kind::Keyboard:
        // Keyboard, and any kind outside the three, falls to the text after the switch.
        break;
    case Driver::Kind::Computer:
        // Level::Hard is 2, which gives "computer hard".
        return computerPrefix + QLatin1String(levelNames[std::size_t(driver.level)]);
    case Driver::Kind::Gamepad:
        return gamepadPrefix + driver.pad;
    }
    return QStringLiteral("keyboard");
}

std::optional<Driver> parseDriver(const QString& text)
{
    if (text == u"keyboard")
        return Driver::keyboard();
    if (text.startsWith(computerPrefix)) {
        // The rest must match a level name exactly; "computer Hard" or a trailing space gives no
        // driver.
        const QString name = text.mid(computerPrefix.size());
        for (std::size_t i = 0; i < levelNames.size(); ++i)
            if (name == QLatin1String(levelNames[i]))
                return Driver::computer(Level(i));
        return std::nullopt;
    }
    if (text.startsWith(gamepadPrefix)) {
        const QString pad = text.mid(gamepadPrefix.size());
        // A pad's identity is short and plain: ASCII letters, digits and '#'.
        const bool plain = std::all_of(pad.begin(), pad.end(), [](QChar c) {
            return c.unicode() < 128 && (c.isLetterOrNumber() || c == u'#');
        });
        // An identity that is too long or holds any other character rejects the whole text rather
        // than being trimmed.
        if (pad.isEmpty() || pad.size() > 64 || !plain)
            return std::nullopt;
        return Driver::gamepad(pad);
    }
    // Case matters: "Keyboard" is no driver.
    return std::nullopt;
}

} // namespace input

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/PaddleKeys.h"

#include <QString>
#include <array>
#include <optional>

namespace input {

// One player's two paddle keys, each a physical key named as XKB names it
// ("AC08"), so that a binding survives a change of keyboard layout. Both
// empty: the player's standard keys (Left and Right, or A and S), read by key
// code as the plain game reads them.
struct PlayerKeys {
    QString left, right;

    bool isStandard() const { return left.isEmpty() && right.isEmpty(); }
    const QString& operator[](PaddleDirection d) const
    {
        return d == PaddleDirection::Left ? left : right;
    }
    bool operator==(const PlayerKeys&) const = default;
};

using BothPlayersKeys = std::array<PlayerKeys, 2>; // index 0 player 1

// The settings file's text for a player's keys, and back: "default" for the
// standard keys, else the two key names, left first ("AC08 AC09"). Parsing
// accepts exactly what playerKeysText writes.
QString playerKeysText(const PlayerKeys& keys);
std::optional<PlayerKeys> parsePlayerKeys(const QString& text);

// The physical key that drives a player's direction now: the bound key, or
// for the standard keys the one that types them in the current layout.
QString physicalKey(const BothPlayersKeys& keys, int player, PaddleDirection direction);

// What the player sees for that key: "Left", "A", or a bound key's label in
// the current layout ("K").
QString keyLabel(const BothPlayersKeys& keys, int player, PaddleDirection direction);

// Why the key named may not drive that player's direction, as a sentence for
// the player ("K is already player 1's left key"); none when it may. The one
// check of the Options window's capture and of the settings loader.
std::optional<QString> refusal(const BothPlayersKeys& keys, int player, PaddleDirection direction,
                               const QString& keyName);

// The bindings after that player's direction takes the key named; the
// player's other direction keeps its key, now as a physical key.
BothPlayersKeys rebound(const BothPlayersKeys& keys, int player, PaddleDirection direction,
                        const QString& keyName);

// Bindings read from a file, checked against this keyboard: a player whose
// keys are not all this keyboard's, or clash with the game's keys or the other
// player's, gets the standard keys again. `problems` gets one line per player
// put back: what was wrong.
BothPlayersKeys checked(const BothPlayersKeys& keys, std::array<QString, 2>& problems);

// The playfield's key map for these bindings of players 1 and 2. A player
// whose keys do not drive the paddle (the computer plays for them) has none.
PaddleKeyMap keyMapFor(const BothPlayersKeys& keys, std::array<bool, 2> keysDrive);

} // namespace input

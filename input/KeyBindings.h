#pragma once

#include "game/PaddleIntent.h"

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
    bool operator==(const PlayerKeys&) const = default;
};

// The settings file's text for a player's keys, and back. Parsing accepts
// exactly what playerKeysText writes.
QString playerKeysText(const PlayerKeys& keys);
std::optional<PlayerKeys> parsePlayerKeys(const QString& text);

// The playfield's key map for these bindings of players 1 and 2. A player
// whose keys do not drive the paddle (the computer plays for them) has none.
PaddleKeyMap keyMapFor(const std::array<PlayerKeys, 2>& keys, std::array<bool, 2> keysDrive);

} // namespace input

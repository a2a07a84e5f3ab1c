// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyBindings.h"

#include "KeyNames.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <vector>
#include <xkbcommon/xkbcommon.h>

namespace input {

namespace {

const QString standardText = QStringLiteral("default");

constexpr std::array directions{PaddleDirection::Left, PaddleDirection::Right};

PaddleDirection opposite(PaddleDirection d)
{
    return d == PaddleDirection::Left ? PaddleDirection::Right : PaddleDirection::Left;
}

// The standard keys: by symbol for the current layout, and where that layout
// has no such key, where a US keyboard has it.
struct StandardKey {
    const char* label;
    xkb_keysym_t symbol;
    const char* usKey;
};
constexpr StandardKey standardKeys[2][2] = {
    {{QT_TRANSLATE_NOOP("KeyNames", "Left"), XKB_KEY_Left, "LEFT"},
     {QT_TRANSLATE_NOOP("KeyNames", "Right"), XKB_KEY_Right, "RGHT"}},
    {{"A", XKB_KEY_a, "AC01"}, {"S", XKB_KEY_s, "AC02"}},
};

const StandardKey& standardKey(int player, PaddleDirection d)
{
    return standardKeys[player - 1][d == PaddleDirection::Left ? 0 : 1];
}

// The game's own keys, by what they type. A paddle key that is also one of
// these would do both at once, or never reach the paddle (P pauses first).
struct GameKey {
    xkb_keysym_t symbol;
    const char* refusal; // %1 is the key
};
constexpr GameKey gameKeys[] = {
    {XKB_KEY_Escape, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's back key")},
    {XKB_KEY_p, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's pause key")},
    {XKB_KEY_Pause, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's pause key")},
    {XKB_KEY_F2, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's Options key")},
    {XKB_KEY_F11, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's full screen key")},
    {XKB_KEY_m, QT_TRANSLATE_NOOP("KeyBindings", "%1 is the game's mute key")},
};

// Keys that are no good as paddle keys even though the game does not use
// them. Shift, Ctrl and Alt alone are fine: they type nothing, and the
// playfield reads every key by itself.
std::optional<QString> unfitKey(xkb_keysym_t symbol, const QString& label)
{
    switch (symbol) {
    case XKB_KEY_Super_L:
    case XKB_KEY_Super_R:
    case XKB_KEY_Hyper_L:
    case XKB_KEY_Hyper_R:
        // The desktop takes these for itself (the launcher, window keys).
        return QCoreApplication::translate("KeyBindings", "%1 belongs to the desktop").arg(label);
    case XKB_KEY_Caps_Lock:
    case XKB_KEY_Num_Lock:
    case XKB_KEY_Scroll_Lock:
        // Each press toggles a state that changes what other keys type.
        return QCoreApplication::translate("KeyBindings",
                                           "%1 is a lock key: it changes what other keys type")
            .arg(label);
    default:
        return std::nullopt;
    }
}

// A key name as XKB writes them: short, letters and digits.
bool isKeyName(const QString& name)
{
    return !name.isEmpty() && name.size() <= 8 &&
           std::all_of(name.begin(), name.end(),
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

enum Check { TheKey = 1, SamePlayer = 2, OtherPlayer = 4 };

std::optional<QString> problem(const BothPlayersKeys& keys, int player, PaddleDirection direction,
                               const QString& keyName, int checks)
{
    const QString label = keynames::label(keyName);
    if (checks & TheKey) {
        if (keynames::scanCodeOf(keyName) == 0)
            return QCoreApplication::translate("KeyBindings", "%1 is not a key of this keyboard")
                .arg(keyName);
        const xkb_keysym_t symbol = xkb_keysym_to_lower(keynames::symbolOf(keyName));
        for (const GameKey& key : gameKeys)
            if (symbol == key.symbol)
                return QCoreApplication::translate("KeyBindings", key.refusal).arg(label);
        if (auto why = unfitKey(symbol, label))
            return why;
    }
    for (int p = 1; p <= 2; ++p) {
        if (!(checks & (p == player ? SamePlayer : OtherPlayer)))
            continue;
        for (PaddleDirection d : directions) {
            if (p == player && d == direction)
                continue;
            if (physicalKey(keys, p, d) == keyName)
                return (d == PaddleDirection::Left
                            ? QCoreApplication::translate("KeyBindings",
                                                          "%1 is already player %2's left key")
                            : QCoreApplication::translate("KeyBindings",
                                                          "%1 is already player %2's right key"))
                    .arg(label)
                    .arg(p);
        }
    }
    return std::nullopt;
}

// The first problem with a player's bound keys, within the checks given.
std::optional<QString> problemOf(const BothPlayersKeys& keys, int player, int checks)
{
    for (PaddleDirection d : directions)
        if (auto why = problem(keys, player, d, keys[std::size_t(player - 1)][d], checks))
            return why;
    return std::nullopt;
}

} // namespace

QString playerKeysText(const PlayerKeys& keys)
{
    return keys.isStandard() ? standardText : keys.left + u' ' + keys.right;
}

std::optional<PlayerKeys> parsePlayerKeys(const QString& text)
{
    if (text == standardText)
        return PlayerKeys{};
    const QStringList names = text.split(u' ');
    if (names.size() != 2 || !isKeyName(names[0]) || !isKeyName(names[1]))
        return std::nullopt;
    return PlayerKeys{names[0], names[1]};
}

QString physicalKey(const BothPlayersKeys& keys, int player, PaddleDirection direction)
{
    const PlayerKeys& own = keys[std::size_t(player - 1)];
    if (!own.isStandard())
        return own[direction];
    const StandardKey& standard = standardKey(player, direction);
    const QString key = keynames::keyWithSymbol(standard.symbol);
    return key.isEmpty() ? QLatin1String(standard.usKey) : key;
}

QString keyLabel(const BothPlayersKeys& keys, int player, PaddleDirection direction)
{
    const PlayerKeys& own = keys[std::size_t(player - 1)];
    if (own.isStandard())
        return QCoreApplication::translate("KeyNames", standardKey(player, direction).label);
    return keynames::label(own[direction]);
}

std::optional<QString> refusal(const BothPlayersKeys& keys, int player, PaddleDirection direction,
                               const QString& keyName)
{
    return problem(keys, player, direction, keyName, TheKey | SamePlayer | OtherPlayer);
}

BothPlayersKeys rebound(const BothPlayersKeys& keys, int player, PaddleDirection direction,
                        const QString& keyName)
{
    BothPlayersKeys next = keys;
    const QString other = physicalKey(keys, player, opposite(direction));
    PlayerKeys& own = next[std::size_t(player - 1)];
    own = direction == PaddleDirection::Left ? PlayerKeys{keyName, other}
                                             : PlayerKeys{other, keyName};
    return next;
}

BothPlayersKeys checked(const BothPlayersKeys& keys, std::array<QString, 2>& problems)
{
    BothPlayersKeys next = keys;
    auto putBack = [&](int player, int checks) {
        PlayerKeys& own = next[std::size_t(player - 1)];
        if (own.isStandard())
            return;
        if (auto why = problemOf(next, player, checks)) {
            problems[std::size_t(player - 1)] = *why;
            own = {};
        }
    };
    // Each player's keys on their own first; then a clash between the players
    // puts player 2 back, and player 1 only if player 2's standard keys clash.
    putBack(1, TheKey | SamePlayer);
    putBack(2, TheKey | SamePlayer);
    putBack(2, OtherPlayer);
    putBack(1, OtherPlayer);
    return next;
}

PaddleKeyMap keyMapFor(const BothPlayersKeys& keys, std::array<bool, 2> keysDrive)
{
    struct Bound {
        quint32 scanCode;
        PaddleIntent intent;
    };
    std::vector<Bound> physical;
    std::array<bool, 2> byKeyCode{};
    for (int player = 1; player <= 2; ++player) {
        const std::size_t i = std::size_t(player - 1);
        if (!keysDrive[i])
            continue;
        byKeyCode[i] = keys[i].isStandard();
        if (byKeyCode[i])
            continue;
        for (PaddleDirection d : directions)
            if (const quint32 code = keynames::scanCodeOf(keys[i][d]))
                physical.push_back({code, {player, d}});
    }
    return [physical, byKeyCode](const KeyStroke& key) -> std::optional<PaddleIntent> {
        if (key.scanCode != 0)
            for (const Bound& bound : physical)
                if (bound.scanCode == key.scanCode)
                    return bound.intent;
        const auto intent = standardPaddleKey(key);
        if (intent && byKeyCode[std::size_t(intent->player - 1)])
            return intent;
        return std::nullopt;
    };
}

} // namespace input

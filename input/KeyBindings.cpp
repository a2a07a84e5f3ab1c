#include "KeyBindings.h"

// Placeholder until physical keys are in: only the standard keys.
namespace input {

QString playerKeysText(const PlayerKeys& keys)
{
    return keys.left + u' ' + keys.right;
}

std::optional<PlayerKeys> parsePlayerKeys(const QString& text)
{
    if (text == u" ")
        return PlayerKeys{};
    return std::nullopt;
}

PaddleKeyMap keyMapFor(const std::array<PlayerKeys, 2>& /*keys*/, std::array<bool, 2> keysDrive)
{
    return [keysDrive](const KeyStroke& key) -> std::optional<PaddleIntent> {
        const auto intent = standardPaddleKey(key);
        if (intent && keysDrive[std::size_t(intent->player - 1)])
            return intent;
        return std::nullopt;
    };
}

} // namespace input

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sounds.h"

#include "game/GameEvents.h"

#include <bitset>

// Which sound a game event makes: one mapping for the live game and for a
// replay's video, so that both sound alike.
namespace audio {

using SoundSet = std::bitset<soundCount>;

Sound soundOf(const GameEvent& event);

inline std::size_t indexOf(Sound sound)
{
    return std::size_t(sound);
}

// What is heard of the sounds one step of play asks for together, each once:
// the go sound says the balls are served, and thirteen serves with it would
// only add a blur.
SoundSet heardOf(SoundSet asked);

} // namespace audio

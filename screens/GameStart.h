// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSetup.h"

#include <functional>

namespace GameStart {

// Network play: while set, a game chosen on this machine goes to it instead of
// starting here; it returns true when it took the choice.
void setDivert(std::function<bool(const GameSetup&)> divert);
// The mode select and Custom Rules ask this first: true when the choice went elsewhere.
bool diverted(const GameSetup& setup);

} // namespace GameStart

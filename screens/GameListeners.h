// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameEvents.h"

// The program's listeners to the game's events: the playfield tells them what
// each step of the match it shows reported.
namespace GameEvents {

// A listener hears every event from now until it is removed.
void addListener(GameListener* listener);
void removeListener(GameListener* listener);

// Tells every listener, in the order they were added.
void tell(const GameEvent& event);

} // namespace GameEvents

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Settings.h"

// The settings in effect: read at start-up, changed by the player.
namespace options {

// The player's settings for this run.
Settings& settings();

// Puts values into effect: the zoom first, so that windows created afterwards
// are laid out at it, then the playfield's preferences (creating the playfield,
// and so the start screen, if it does not exist yet).
void apply(const Values& values);

// At start-up, before any window: reads the settings file and applies it.
// From then on every change of zoom, also one made by a key, is saved.
void start();

// A change the player made: in effect and saved at once.
void change(const Values& values);

// Back to the defaults: the settings file goes, the defaults apply at once.
void resetToDefaults();

} // namespace options

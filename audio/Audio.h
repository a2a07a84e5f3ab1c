// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Backend.h"

#include <functional>
#include <memory>

// The program's sound: the settings put into effect, the player made when it
// is wanted, the session's mute.
namespace audio {

class SoundPlayer;

// The sound settings now in effect. Sound on, the player is made after the
// first window is shown (loading Qt Multimedia and the effects costs more
// than a start of the game may); off, nothing is loaded, or what was goes.
void apply(bool on, int volumePercent);

// M on the playfield: for this session only. The saved setting is the
// Options window's check box.
void setMuted(bool muted);
bool isMuted();

// The player, once made; null while sound is off or could not be had.
SoundPlayer* player();

// Sound was wanted and found nothing to play on (no output, or no sound module).
bool hasNoOutput();

// At exit, before the windows go.
void shutDown();

// Tests: backends come from make from now on instead of the module (an empty
// function: the module again). Forgets a module that could not be had.
void setBackendMaker(std::function<std::unique_ptr<Backend>()> make);

} // namespace audio

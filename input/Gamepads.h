// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <vector>

class PingBopple;

// Gamepads through SDL's game controller API. SDL is opened on first use and
// polled on the Qt event loop, only while a game runs.
namespace input::gamepads {

struct Pad {
    QString id;   // stable while plugged and across runs: what the settings keep
    QString name; // as the pad calls itself
};

// The pads plugged in now, in the order the player numbers them
// ("Gamepad 1", "Gamepad 2"...).
std::vector<Pad> connected();

// From the start of a game to its end: the pads assigned to players 1 and 2
// (an empty id: no pad) drive their paddles on field through its paddle
// intents; Start on an assigned pad pauses and resumes. A pad that is not
// plugged in when the game starts is reported on stderr once, and drives its
// paddle if it comes later; one unplugged during play releases its paddle.
void start(PingBopple& field, const std::array<QString, 2>& pads);
void stop();

} // namespace input::gamepads

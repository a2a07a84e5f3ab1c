// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's screen reader announcements.
namespace a11y {

class Announcer;

// From the start: the announcer listens to the game.
void start();

// At exit, before the windows go.
void shutDown();

// The announcer, while there is one.
Announcer* announcer();

} // namespace a11y

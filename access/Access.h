// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's screen reader announcements.
namespace a11y {

// From the start: the announcer listens to the game.
void start();

// At exit, before the windows go.
void shutDown();

} // namespace a11y

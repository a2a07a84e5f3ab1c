// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Replay.h"

#include <memory>
#include <string>
#include <vector>

// The games of this run that can be watched again, kept in memory only.
namespace replay {

constexpr std::size_t recentCount = 10;

// A game that has just ended; the oldest of more than recentCount goes.
void keep(Replay replay);
// Newest first.
const std::vector<std::shared_ptr<const Replay>>& recent();
// Tests: none kept.
void forgetRecent();

// The version written into the replays this program records.
std::string programVersion();

} // namespace replay

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Replay.h"
#include "game/ReplayFile.h"

#include <QString>
#include <optional>
#include <variant>

// Replays on disk, as .vbreplay files: what "Save Replay..." writes and
// "Open Replay..." reads, with the player's words for whatever went wrong.
namespace replay {

// Why a file was refused, as one sentence to show the player.
QString problemText(ReplayFile::Problem problem);

// The replay in the file at `path`, checked and played out; or why it cannot
// be watched. A file larger than a replay can be is refused unread.
std::variant<Replay, QString> openReplay(const QString& path);

// Writes `replay` to `path`, whole or not at all: an earlier file there stays
// as it was if anything fails. A game a file cannot keep is not written.
// Nothing when saved, else why not.
std::optional<QString> saveReplay(const QString& path, const Replay& replay);

// For the file dialogs: replay files by their extension.
QString fileFilter();

} // namespace replay

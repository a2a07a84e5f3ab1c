// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

// Replays from files: the start screen's Open Replay..., the program started
// with a file, and the replay window's Save Replay....
namespace replay {

// Opens the replay in `path` in the replay window, which brings `back` up
// when it closes. A file that cannot be watched is refused in words, and
// `back` comes up at once. True when the replay shows.
bool openFile(const QString& path, const std::function<void()>& back);

// The replay file the player picks in a file dialog; empty if none.
QString chooseFileToOpen(QWidget* parent);
// Where the player wants a replay saved; empty if nowhere.
QString chooseFileToSave(QWidget* parent);

} // namespace replay

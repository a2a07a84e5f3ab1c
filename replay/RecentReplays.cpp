// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecentReplays.h"

namespace replay {

namespace {
std::vector<std::shared_ptr<const Replay>>& kept()
{
    // Shared pointers, so a window watching a game still holds it after the game leaves this list.
    static std::vector<std::shared_ptr<const Replay>> replays;
    return replays;
}
} // namespace

void keep(Replay replay)
{
    auto& replays = kept();
    // The newest goes in front: with recentCount at 10, keeping an eleventh drops the last, the
    // oldest.
    replays.insert(replays.begin(), std::make_shared<const Replay>(std::move(replay)));
    if (replays.size() > recentCount)
        replays.pop_back();
}

const std::vector<std::shared_ptr<const Replay>>& recent()
{
    return kept();
}

void forgetRecent()
{
    kept().clear();
}

std::string programVersion()
{
    return VB_VERSION;
}

} // namespace replay

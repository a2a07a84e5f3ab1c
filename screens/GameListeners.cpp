// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameListeners.h"

#include <algorithm>
#include <vector>

namespace GameEvents {

namespace {

std::vector<GameListener*>& listeners()
{
    static std::vector<GameListener*> all;
    return all;
}

} // namespace

void addListener(GameListener* listener)
{
    listeners().push_back(listener);
}

void removeListener(GameListener* listener)
{
    std::erase(listeners(), listener);
}

void tell(const GameEvent& event)
{
    // By index, not by a copy: the ball tick tells every hit, and a copy
    // would allocate for each. A listener added while an event is told hears
    // it too; listeners are not removed while one is told.
    const std::vector<GameListener*>& all = listeners();
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i]->gameEvent(event);
}

} // namespace GameEvents

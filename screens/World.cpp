// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "World.h"

World::World()
    : windows_(Forms::makeWindowSet())
    , runtime_(platform::freshRuntime())
{
}

World::~World()
{
    // The windows go while their own runtime is in effect: their timers stop on their own clock.
    enter();
    Forms::unloadAll();
    leave();
    Forms::dropWindowSet(windows_);
}

void World::enter()
{
    if (!current_)
        swap();
    current_ = true;
}

void World::leave()
{
    if (current_)
        swap();
    current_ = false;
}

void World::swap()
{
    Forms::swapWindowSet(windows_);
    platform::swapRuntime(runtime_);
    GameEvents::swapListeners(listeners_);
}

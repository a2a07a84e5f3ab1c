// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Forms.h"
#include "game/GameEvents.h"

#include "platform/Runtime.h"

#include <vector>

// One program's worth of game: the windows (the playfield holds the match),
// the runtime's services and the game's listeners. Tests run the two ends of a network game
// in one process, one world each, and switch between them: a world's state is
// in effect between enter() and leave().
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    void enter();
    void leave();

private:
    void swap();

    Forms::WindowSet* windows_;
    platform::RuntimeHandle runtime_;
    std::vector<GameListener*> listeners_;
    bool current_ = false;
};

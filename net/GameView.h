// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Match.h"

#include <functional>

namespace net {

// What a network game plays on: the match it moves on, where it shows it, and
// this machine's players. The program's is the playfield (FieldView); a test
// plays on a bare match.
class GameView {
public:
    virtual ~GameView() = default;

    virtual Match& match() = 0;
    // This machine's players' inputs go to `requests` instead of into the
    // match, until it is set back to nullptr.
    virtual void setRequests(std::function<void(const Match::Input& input)> requests) = 0;
    // Brings the match up for the game's start.
    virtual void open() = 0;
    // Shows the match after a step and tells that step's events.
    virtual void present(const Match::Events& events) = 0;
};

} // namespace net

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ComputerLevel.h"
#include "ComputerSight.h"
#include "Driver.h"

#include "screens/PaddleKeys.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>

class PingBopple;

namespace input {

// The computer as a player: once per paddle tick it looks at the field as a
// player sees it (the visible balls, where they are and which way they move,
// and its own paddle) and presses or releases its paddle's directions through
// the playfield's paddle intents. Its own random stream, never the game's.
class Computer {
public:
    Computer(int player, Level level, std::uint64_t seed);

    void tick(PingBopple& field);

    // Told of every intent it gives, after the playfield has it: for a log of
    // its play.
    std::function<void(PaddleDirection direction, bool pressed)> onIntent;

private:
    enum class Wish { Stay, Left, Right };
    struct Aim {
        double centre; // where the paddle's centre should go
        int ball = -1; // the ball it goes for
    };

    int player_;
    LevelTraits traits_;
    std::mt19937_64 random_;

    // What it saw on the last ticks, the oldest first: it plays on the oldest.
    std::deque<Sight> seen_;
    std::uint64_t ticks_ = 0;

    Wish wish_ = Wish::Stay;
    std::uint64_t wishedAt_ = 0;
    double lastPaddleLeft_ = 0;

    // The path it aims at and its aiming error on that path.
    struct Path {
        int ball = -1;
        bool right = false, down = false;
        bool operator==(const Path&) const = default;
    };
    Path path_;
    double error_ = 0;

    std::optional<Aim> choose(const Sight& seen, const Sight& now, double age) const;
    double errorFor(const Aim& aim, const Sight& seen);
    Wish wishFor(const Sight& now, const std::optional<double>& target) const;
    void act(PingBopple& field, Wish wish);
};

} // namespace input

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/Driver.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace platform {
class ManualClock;
}

namespace bench {

// One of the four games of the mode select, by its picture.
enum class PresetMode { Classic, Vurod, Party, Bounce };
QString nameOf(PresetMode mode);

// A paddle's driver in a match: the computer at a level, or nobody at the keys.
struct Side {
    std::optional<input::Level> computer; // none: idle
    QString name() const;
};

struct Score {
    int player1 = 0, player2 = 0;
};

// Whole games on the manual clock with the real windows, offscreen: the
// preset's picture is clicked on the mode select, the game runs to its
// result window and Play Again! brings the mode select back.
class OpponentMatch {
public:
    // Brings the program up to the mode select. Needs the application object
    // and the test runtime, whose clock this is.
    explicit OpponentMatch(platform::ManualClock& clock);
    ~OpponentMatch();

    // One game: the computers' streams and the game's random source both
    // start from seed. Empty if the game did not end.
    std::optional<Score> play(PresetMode mode, const Side& player1, const Side& player2,
                              std::uint64_t seed);

private:
    platform::ManualClock& clock_;
};

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "game/GameEvents.h"

#include "platform/Notice.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <deque>
#include <functional>

namespace a11y {

// Tells a screen reader what the players hear and see in play: the countdown, each point
// ("Player 2 scores, 3 to 5", player 1's score first) and the result. One announcement a
// second at most: what comes sooner waits for the second to end. Points that wait together
// become one that tells the latest score; a newer countdown digit takes the place of one still
// waiting; the result, which tells the final score, takes the place of both.
class Announcer : public GameListener {
    Q_DECLARE_TR_FUNCTIONS(Announcer)

public:
    static constexpr int quietMs = 1000;
    // How often a result looks for its window to be up.
    static constexpr int windowWaitMs = 50;

    Announcer();
    ~Announcer() override;

    void gameEvent(const GameEvent& event) override;

    // The notices a reader hears, on the playfield and on the result window.
    const platform::Notice& fieldNotice() const { return field_; }
    const platform::Notice& resultNotice() const { return result_; }

    // Told each announcement as its notice shows (tests: readers hear the notice itself).
    std::function<void(const platform::Notice&)> onAnnounce;

private:
    enum class Kind { Countdown, Point, Result };
    struct Waiting {
        Kind kind;
        QString text;
        int points = 0; // merged points
    };

    void queue(Kind kind, const QString& text);
    void sayNext();
    void quietOver();

    std::deque<Waiting> waiting_;
    platform::Timer quiet_; // runs for a second after each announcement
    platform::Notice field_;
    platform::Notice result_;
    std::array<int, 2> score_{}; // after the last point
};

} // namespace a11y

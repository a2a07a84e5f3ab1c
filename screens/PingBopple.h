// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldNote.h"
#include "PaddleKeys.h"

#include "game/Match.h"
#include "game/Replay.h"

#include "platform/FixedArray.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <array>
#include <functional>
#include <optional>

// The playfield: two walls, two paddles, thirteen balls, the score and clock
// labels and the countdown digit, drawn from the match it shows. For a game
// on this machine it also plays that match, on the program's clock: its one
// timer wakes when the match's next timer is due.
class PingBopple : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(PingBopple)

public:
    PingBopple();

    platform::Label Label3;    // "P1 score" on the right wall
    platform::Label Label2;    // "P2 score" on the left wall
    platform::Label Label1;    // "Time"
    platform::Label TimeLabel; // seconds left
    platform::Label LabelTime; // countdown digit
    // "Paused", over everything while the game is paused.
    platform::Label LabelPaused;
    // A word for the players for a moment, such as the sound going off.
    FieldNote Note;
    platform::FixedArray<platform::Shape, 0, 12> Ball;
    platform::FixedArray<platform::Label, 1, 2> PlayerLabel;
    // 0 left wall, 1 top paddle (player 1), 2 bottom paddle (player 2), 3 right wall.
    platform::FixedArray<platform::Shape, 0, 3> Object;

    // The match shown, and played here unless network play drives it.
    Match& match() { return match_; }
    const Match& match() const { return match_; }

    // A game start on this machine: the settings, then the round's countdown.
    void startGame(const GameSetup& setup);
    // Applies what a player asks at this moment of the program's clock: after
    // the match's timers due before it, before those due at it.
    void play(const Match::Input& input);
    // Changes the match at this moment as the rules would; their events are told.
    void edit(const std::function<void(Match& match)>& change);
    // Brings the match up to the program's clock and shows it.
    void catchUp();
    // The program's clock as the match counts it.
    std::int64_t matchTime() const;
    // Copies the match into the controls, then tells the events of its last
    // step to the game's listeners (the end of the game shows the result),
    // and sets the wake-up for the match's next timer.
    void present(const Match::Events& events = {});
    // Who drives each paddle, for the replays of the games played here (the
    // input layer keeps it current; index 0 player 1).
    std::array<Replay::Driver, 2> drivers{};
    // The game in play on this machine as recorded so far, if one is.
    const std::optional<Replay>& recording() const { return recording_; }

    // Tools that watch the game from outside (the benchmark probe): called
    // after every step is shown.
    std::function<void()> afterStep;

    // The one way a paddle is driven, whoever drives it: exactly what its
    // player's keys do.
    void PaddlePress(int player, PaddleDirection direction);
    void PaddleRelease(int player, PaddleDirection direction);

    // Network play: what this machine's players ask of the field (a paddle
    // press or release, Esc, the pause key) goes to `requests` instead of into
    // the match, so that both machines apply it at one agreed moment; the
    // network game then moves the match on and this window only shows it.
    // Losing the keyboard then releases the paddles through it and pauses
    // nothing.
    void setRequests(std::function<void(const Match::Input& input)> requests);
    bool hasRequests() const { return bool(requests_); }
    // The keys that drive the paddles on this window.
    PaddleKeyMap paddleKeys = standardPaddleKey;

    // P and Pause toggle it; the end of a game clears it. While paused every
    // game timer and the countdown stand still and the paddle keys do nothing.
    bool isPaused() const { return match_.paused; }
    void setPaused(bool paused);

    // Player preferences (set by the Options window; the defaults are the
    // plain game).
    bool pauseOnFocusLoss = true;  // pause by itself when another program takes the keyboard
    bool playInFullScreen = false; // show the field full screen when a game starts
    // Colours for players who need strong contrast; they change at once, also
    // during a game.
    void setHighContrast(bool on);
    bool highContrast() const { return highContrast_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_KeyUp(int keyCode, int shift) override;
    void Form_Deactivate() override;
    // P and Pause: the handlers see key repeats as presses and have no code
    // for Pause.
    void keyPressEvent(QKeyEvent* event) override;
    // Full screen while a game runs, when the player asks for it: on at the
    // game's start, off when it ends.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Match match_;
    // Wakes when the match's next timer is due, while this machine plays it.
    platform::Timer wake_;
    std::function<void(const Match::Input& input)> requests_;
    // The program's clock at the match's moment 0, set anew when a game starts on a
    // match that stands still.
    std::int64_t origin_ = 0;
    Match::Events spareEvents_;
    // The game in play on this machine, recorded as it is played; kept with
    // the recent games when it ends.
    std::optional<Replay> recording_;
    // The match's moment the wake-up is set for.
    std::int64_t wakeAt_ = 0;
    // The numbers the score, time and countdown labels show (in that order),
    // so that a caption is made only when one changes.
    std::array<std::optional<int>, 4> shownNumbers_{0, 0, std::nullopt, std::nullopt};
    void showNumber(platform::Label& label, std::optional<int>& shown, int value);
    bool highContrast_ = false;

    // What this machine's players ask: into the match, or to `requests`.
    void request(const Match::Input& input);
    // Sets the wake-up for the match's next due timer.
    void schedule();
    // The result window takes over from the field.
    void showResult(const GameEvent& end);

    // Pauses the game when another program takes the keyboard during a rally.
    void applicationStateChanged(Qt::ApplicationState state);

    // F11: the field fills the screen, or comes back to its window. The pointer
    // stays out of the players' way in full screen.
    void setFieldFullScreen(bool on);
};

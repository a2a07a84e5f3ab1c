// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldPicture.h"
#include "FieldPictureControl.h"

#include "game/Replay.h"
#include "game/ReplayPlayer.h"

#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// Watching a game again: the field as it was drawn in the game, the score
// and the clock on its walls, who drove each paddle, and the controls of a
// player of recordings. Space or P plays and pauses, minus and plus change
// the speed (1/4 to 8 times), Left and Right jump 5 s, Home and End go to
// the start and the end; Esc (and the close box) goes back where the window
// was opened from.
// Sounds play at normal speed only.
class ReplayWindow : public platform::Form {
    Q_DECLARE_TR_FUNCTIONS(ReplayWindow)

public:
    static constexpr std::int64_t jumpMs = 5000;
    static constexpr double speeds[] = {0.25, 0.5, 1, 2, 4, 8};
    static constexpr int normalSpeed = 2; // index of 1 in speeds

    ReplayWindow();
    ~ReplayWindow() override;

    // Shows a replay from its start, playing; `back` brings up the window it
    // was opened from when this one closes. A replay from a file is listed
    // with the recent games while it is watched.
    void watch(std::shared_ptr<const Replay> replay, std::function<void()> back);
    // Goes back where it was opened from.
    void goBack();

    std::int64_t position() const { return player_ ? player_->position() : 0; }
    std::int64_t duration() const { return player_ ? player_->duration() : 0; }
    bool isPlaying() const { return playing_; }
    double speed() const { return speeds[speedIndex_]; }
    const Replay* replay() const { return replay_.get(); }
    const ReplayPlayer* player() const { return player_ ? &*player_ : nullptr; }

    void seek(std::int64_t position);
    void setPlaying(bool playing);
    void setSpeedIndex(int index);

    // The field as the window shows it now, at the current zoom.
    QImage fieldImage();
    QLabel* resultLabel() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;
    // Hidden by anything (a network game starting), it stops playing.
    void hideEvent(QHideEvent* event) override;

private:
    // The player's keys; false for a key that is not one.
    bool playerKey(const QKeyEvent& key);
    void frame();
    void refresh();
    void fillRecent();
    void saveReplay();
    void exportVideo();

    FieldPicture picture_;
    FieldPictureControl field_{picture_};
    // Widgets placed in twips, again at every zoom.
    std::vector<std::pair<QWidget*, QRectF>> places_;
    void place(QWidget* widget, double left, double top, double width, double height);
    QLabel* info_;
    QLabel* result_;
    QPushButton* playButton_;
    QSlider* slider_;
    QLabel* timeLabel_;
    QComboBox* speedBox_;
    QComboBox* recentBox_;
    QPushButton* saveButton_;
    QPushButton* exportButton_;

    std::shared_ptr<const Replay> replay_;
    std::shared_ptr<const Replay> opened_; // from a file, not among the recent games
    std::optional<ReplayPlayer> player_;
    std::function<void()> back_;
    // Drives playback on the program's clock.
    platform::Timer frame_;
    std::int64_t lastFrameAt_ = 0;
    double exactPosition_ = 0; // ms, with the fractions slow speeds leave
    bool playing_ = false;
    int speedIndex_ = normalSpeed;
};

// The program's one replay window, made when first needed.
ReplayWindow& replayWindow();

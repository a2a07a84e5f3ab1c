// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayWindow.h"

#include "OpenReplay.h"
#include "RecentReplays.h"
#include "ReplayFiles.h"
#include "ReplayText.h"
#include "VideoExport.h"

#include "audio/Audio.h"
#include "audio/SoundPlayer.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"

#include "platform/Clock.h"
#include "platform/Runtime.h"
#include "platform/Twips.h"
#include "platform/WindowedControls.h"
#include "platform/Zoom.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

namespace {
// Often enough for the balls to move smoothly on any screen the game runs on.
constexpr long frameMs = 15;
} // namespace

namespace {
// The window in twips, no larger than the largest window of the game, so that it fits the screen
// at every zoom the others do: the field centred at the top, on whole pixels at every zoom, then
// the result, the players' line and two rows of controls.
constexpr double windowWidth = 7440, windowHeight = 5400;
// 1290 twips is 86 layout pixels, whole at every step: 129 at 150 %, 215 at 250 %; the exact
// centre, 1305, would give 130.5 at 150 %. The size matches the picture's own 4830 by 3510 twips.
constexpr double fieldLeft = 1290, fieldTop = 120, fieldWidth = 4830, fieldHeight = 3510;
// 7440 less two margins of 120 leaves 7200 twips for the text lines.
constexpr double margin = 120, textWidth = windowWidth - 2 * margin;
// The rows start 540 apart, leaving 120 between rows 420 tall; the second ends at 5250, 150 above
// the window's bottom.
constexpr double rowHeight = 420, row1 = 4290, row2 = 4830;
} // namespace

ReplayWindow::ReplayWindow()
    : Form({tr("Vurod Bopple Replay"), 1200, 1200, windowWidth, windowHeight, QColor(40, 40, 40)})
{
    // The field is a control the window paints itself, placed in twips; it is not a widget, so it
    // is not among the places redone on resize.
    field_.move(fieldLeft, fieldTop, fieldWidth, fieldHeight);
    field_.setAccessibleName(tr("Field"));
    addControl(field_);

    QPalette light = palette();
    light.setColor(QPalette::WindowText, Qt::white);
    info_ = new QLabel(this);
    info_->setPalette(light);
    info_->setAlignment(Qt::AlignCenter);
    // place() records the twips, so every resize can lay the widget out again at the new zoom.
    place(info_, margin, 3960, textWidth, 285);
    result_ = new QLabel(this);
    result_->setPalette(light);
    QFont resultFont = result_->font();
    resultFont.setBold(true);
    result_->setFont(resultFont);
    result_->setAlignment(Qt::AlignCenter);
    place(result_, margin, 3660, textWidth, 300);

    playButton_ = new QPushButton(this);
    place(playButton_, margin, row1, 1050, rowHeight);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setAccessibleName(tr("Position"));
    // Its own arrow keys jump as the window's do.
    slider_->setSingleStep(int(jumpMs));
    slider_->setPageStep(int(jumpMs));
    place(slider_, 1290, row1, 3330, rowHeight);
    timeLabel_ = new QLabel(this);
    timeLabel_->setPalette(light);
    timeLabel_->setAlignment(Qt::AlignCenter);
    place(timeLabel_, 4680, row1, 1350, rowHeight);
    speedBox_ = new QComboBox(this);
    speedBox_->setAccessibleName(tr("Speed"));
    // Speeds below 1 show as fractions, so 0.5 would read "1/2 x" and 2 would read "2 x".
    for (double speed : speeds)
        speedBox_->addItem(speed < 1 ? QStringLiteral("1/%1 x").arg(int(std::lround(1 / speed)))
                                     : QStringLiteral("%1 x").arg(speed));
    speedBox_->setToolTip(tr("Speed"));
    place(speedBox_, 6090, row1, 1230, rowHeight);

    recentBox_ = new QComboBox(this);
    recentBox_->setAccessibleName(tr("Game"));
    recentBox_->setToolTip(tr("The last games played, and a replay opened from a file"));
    place(recentBox_, margin, row2, 3780, rowHeight);
    saveButton_ = new QPushButton(tr("&Save Replay..."), this);
    place(saveButton_, 4020, row2, 1500, rowHeight);
    exportButton_ = new QPushButton(tr("&Export Video..."), this);
    place(exportButton_, 5640, row2, 1680, rowHeight);
    platform::setTabOrder(
        {playButton_, slider_, speedBox_, recentBox_, saveButton_, exportButton_});

    connect(playButton_, &QPushButton::clicked, this, [this] { setPlaying(!playing_); });
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { seek(value); });
    connect(speedBox_, &QComboBox::currentIndexChanged, this,
            [this](int index) { setSpeedIndex(index); });
    // With a replay from a file, entry 0 is that file and the recent games follow one place down.
    // An index outside the list falls back to the file entry; choosing the game already shown does
    // nothing, so playback is not restarted.
    connect(recentBox_, &QComboBox::activated, this, [this](int index) {
        const auto& recent = replay::recent();
        std::shared_ptr<const Replay> chosen = opened_;
        const int first = opened_ ? 1 : 0;
        if (index >= first && std::size_t(index - first) < recent.size())
            chosen = recent[std::size_t(index - first)];
        if (chosen && chosen != replay_)
            watch(chosen, back_);
    });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveReplay(); });
    connect(exportButton_, &QPushButton::clicked, this, [this] { exportVideo(); });

    // The timer stays off until a replay is watched. Setting the speed index fires
    // currentIndexChanged, so speedIndex_ follows the box; the first refresh, with no player,
    // disables Save and Export.
    frame_.setHandler([this] { frame(); });
    frame_.setInterval(frameMs);
    frame_.setEnabled(false);
    speedBox_->setCurrentIndex(normalSpeed);
    refresh();
}

void ReplayWindow::place(QWidget* widget, double left, double top, double width, double height)
{
    places_.push_back({widget, QRectF(left, top, width, height)});
    widget->setGeometry(toWindow(platform::toPixels(left, top, width, height)));
}

void ReplayWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    // Every widget is placed again from its twips, so widgets follow the window at each zoom.
    for (const auto& [widget, twips] : places_)
        widget->setGeometry(
            toWindow(platform::toPixels(twips.left(), twips.top(), twips.width(), twips.height())));
}

ReplayWindow::~ReplayWindow() = default;

void ReplayWindow::watch(std::shared_ptr<const Replay> replay, std::function<void()> back)
{
    // A replay not in the recent list becomes the file entry. A recent game keeps any file entry,
    // unless that file's replay has since joined the recent list, so the same game is not listed
    // twice.
    const auto& recent = replay::recent();
    if (std::find(recent.begin(), recent.end(), replay) == recent.end())
        opened_ = replay;
    else if (opened_ && std::find(recent.begin(), recent.end(), opened_) != recent.end())
        opened_.reset();
    replay_ = std::move(replay);
    back_ = std::move(back);
    setNote({});
    // A new player replaces any earlier one, starting the new replay.
    player_.emplace(*replay_);
    picture_.setHighContrast(Forms::pingBopple().highContrast());
    info_->setText(ReplayText::mode(replay_->setup) + QStringLiteral("    ") +
                   ReplayText::drivers(*replay_));
    {
        // Blocked so that a new range clamping the old value does not emit valueChanged and seek
        // the new player.
        const QSignalBlocker blocker(slider_);
        slider_->setRange(0, int(player_->duration()));
    }
    fillRecent();
    // Reset with the player, so frame() counts from the start and not from where the previous
    // replay stood.
    exactPosition_ = 0;
    player_->seek(0);
    Show();
    playButton_->setFocus();
    setPlaying(true);
}

void ReplayWindow::fillRecent()
{
    recentBox_->clear();
    if (opened_)
        recentBox_->addItem(tr("From a file: %1").arg(ReplayText::summary(*opened_)));
    for (const auto& replay : replay::recent())
        recentBox_->addItem(ReplayText::summary(*replay));
    const auto& recent = replay::recent();
    const auto at = std::find(recent.begin(), recent.end(), replay_);
    // A replay not in the recent list is the file entry at 0; a recent game at k sits at k, or k +
    // 1 behind a file entry: with a file open, the third recent game (k = 2) is entry 3.
    recentBox_->setCurrentIndex(at == recent.end() ? 0
                                                   : int(at - recent.begin()) + (opened_ ? 1 : 0));
}

void ReplayWindow::goBack()
{
    // Playback stops before the window hides, and `back` runs only once it is hidden.
    setPlaying(false);
    Hide();
    if (back_)
        back_();
}

void ReplayWindow::hideEvent(QHideEvent* event)
{
    // Stopping on every hide, the close box included, keeps the frame timer from running behind a
    // hidden window.
    setPlaying(false);
    Form::hideEvent(event);
}

void ReplayWindow::seek(std::int64_t position)
{
    if (!player_)
        return;
    player_->seek(position);
    // Taken from the player rather than from the request, so playing goes on from where the player
    // actually stands.
    exactPosition_ = double(player_->position());
    refresh();
}

void ReplayWindow::setPlaying(bool playing)
{
    if (!player_)
        playing = false;
    // Play at the end starts again from the beginning.
    if (playing && !playing_ && position() >= duration())
        seek(0);
    playing_ = playing;
    // The clock restarts on every change, so time spent paused never counts toward the first frame
    // after play resumes.
    lastFrameAt_ = platform::clock().now();
    frame_.setEnabled(playing);
    refresh();
}

void ReplayWindow::setSpeedIndex(int index)
{
    // Clamped, so "-" at the slowest speed and "+" at the fastest do nothing. Setting the box
    // calls back here through currentIndexChanged, finds the index already equal, and stops.
    index = std::clamp(index, 0, int(std::size(speeds)) - 1);
    speedIndex_ = index;
    if (speedBox_->currentIndex() != index)
        speedBox_->setCurrentIndex(index);
}

void ReplayWindow::frame()
{
    if (!player_ || !playing_)
        return;
    const std::int64_t now = platform::clock().now();
    // Kept as a double so slow speeds add up: at 0.25 a 15 ms frame moves 3.75 ms, and four frames
    // make 15 ms where truncating each would leave the game standing still.
    exactPosition_ += double(now - lastFrameAt_) * speed();
    lastFrameAt_ = now;
    const auto target = std::int64_t(exactPosition_);
    Match::Events events;
    player_->playTo(target, &events);
    // Sounds at normal speed only: faster they would pile up, slower they would not match.
    if (speedIndex_ == normalSpeed && !audio::isMuted())
        if (audio::SoundPlayer* sound = audio::player())
            for (const GameEvent& event : events)
                sound->gameEvent(event);
    // Reaching the end stops play, and setPlaying refreshes the window, which then shows the
    // result.
    if (position() >= duration())
        setPlaying(false);
    else
        refresh();
}

void ReplayWindow::refresh()
{
    // The picture takes the player's match first, so the field repaints with the present moment.
    if (player_)
        picture_.show(player_->match());
    field_.update();
    const bool atEnd = player_ && position() >= duration();
    // The result shows only once the position reaches the end; before that the label is empty.
    result_->setText(atEnd ? ReplayText::result(replay_->result) : QString());
    playButton_->setText(playing_ ? tr("Pause") : tr("Play"));
    {
        const QSignalBlocker blocker(slider_);
        slider_->setValue(int(position()));
    }
    timeLabel_->setText(ReplayText::time(position()) + QStringLiteral(" / ") +
                        ReplayText::time(duration()));
    // Save and Export stay disabled until a replay is being watched.
    saveButton_->setEnabled(bool(player_));
    exportButton_->setEnabled(bool(player_));
}

QImage ReplayWindow::fieldImage()
{
    // The field as drawn on screen at the present zoom, cut from the window's own painting.
    const QRect area = toWindow(platform::toPixels(fieldLeft, fieldTop, fieldWidth, fieldHeight));
    return grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

bool ReplayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The player's keys work whichever control has the focus; the others (Tab, Return on a
    // button, the zoom keys) go on as in every window.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && isVisible()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Only key presses in this window or its children; a key playerKey handles goes no
        // further.
        if ((widget == this || isAncestorOf(widget)) && playerKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return Form::eventFilter(watched, event);
}

bool ReplayWindow::playerKey(const QKeyEvent& key)
{
    // Shift and the keypad are allowed, so "+" typed with Shift and the keypad's keys still work;
    // Ctrl, Alt or any other modifier passes the key on.
    if ((key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_P:
        // A held key's repeats are swallowed without toggling, so holding Space does not flicker
        // between play and pause.
        if (!key.isAutoRepeat())
            setPlaying(!playing_);
        return true;
    case Qt::Key_Minus:
        setSpeedIndex(speedIndex_ - 1);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        setSpeedIndex(speedIndex_ + 1);
        return true;
    case Qt::Key_Left:
        seek(position() - jumpMs);
        return true;
    case Qt::Key_Right:
        seek(position() + jumpMs);
        return true;
    case Qt::Key_Home:
        seek(0);
        return true;
    case Qt::Key_End:
        seek(duration());
        return true;
    case Qt::Key_Escape:
        goBack();
        return true;
    default:
        return false;
    }
}

void ReplayWindow::Form_Unload()
{
    // The close box leaves the replay, not the program.
    goBack();
}

void ReplayWindow::saveReplay()
{
    if (!replay_)
        return;
    // Playback pauses while the dialog is open.
    setPlaying(false);
    const QString path = replay::chooseFileToSave(this);
    if (path.isEmpty())
        return;
    // A failed save is shown in a message box; a successful one only as a note in the window.
    if (const auto problem = replay::saveReplay(path, *replay_))
        platform::MsgBox(*problem);
    else
        setNote(tr("Saved as %1").arg(QDir::toNativeSeparators(path)));
}

void ReplayWindow::exportVideo()
{
    if (!replay_)
        return;
    setPlaying(false);
    // Without FFmpeg the button stays, and says why it cannot.
    if (const QString unavailable = videoExportUnavailable(); !unavailable.isEmpty()) {
        platform::MsgBox(unavailable);
        return;
    }
    ::exportVideo(this, replay_, platform::zoomPercent(), Forms::pingBopple().highContrast());
}

ReplayWindow& replayWindow()
{
    // The factory builds a ReplayWindow, which the cast relies on for the window registered as
    // "ReplayWindow".
    return static_cast<ReplayWindow&>(
        Forms::addedWindow("ReplayWindow", [] { return std::make_unique<ReplayWindow>(); }));
}

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PingBopple.h"

#include "Forms.h"
#include "WinForm.h"

#include "screens/GameListeners.h"

#include "screens/StartingScreen.h"

#include "replay/RecentReplays.h"

#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/Runtime.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>
#include <cstdio>

namespace {

using platform::Label;
using platform::Shape;

// The field's colours. Labels on the walls stand on the walls' colour, the
// countdown digit on the field's.
struct Colours {
    QColor field;
    QColor wall, wallEdge;
    QColor paddle, paddleEdge;
    QColor ball, ballRim;
    int ballRimWidth; // pixels
    QColor wallText, digitText;
    // In a box of its own: over the frozen balls no colour of text reads.
    QColor pausedText, pausedBack;
};

const QColor lightGrey(192, 192, 192);
const QColor darkBlue(0, 0, 64);
const QColor wallBorder(0, 0, 192);

const Colours plainColours{.field = lightGrey,
                           .wall = darkBlue,
                           .wallEdge = wallBorder,
                           .paddle = darkBlue,
                           .paddleEdge = wallBorder,
                           .ball = Qt::red,
                           .ballRim = Qt::black,
                           .ballRimWidth = 2,
                           .wallText = Qt::white,
                           .digitText = Qt::black,
                           .pausedText = Qt::white,
                           .pausedBack = darkBlue};

// For players who need strong contrast: a mid-dark blue field, on which white
// stands at 8.7:1 and yellow at 8.1:1 while black still shows at 2.4:1, so the
// balls' thick rims keep them apart from the field, each other and the
// paddles.
const Colours highContrastColours{.field = QColor(25, 65, 175),
                                  .wall = Qt::black,
                                  .wallEdge = Qt::yellow,
                                  .paddle = Qt::yellow,
                                  .paddleEdge = Qt::yellow,
                                  .ball = Qt::white,
                                  .ballRim = Qt::black,
                                  .ballRimWidth = 3,
                                  .wallText = Qt::white,
                                  .digitText = Qt::white,
                                  .pausedText = Qt::white,
                                  .pausedBack = Qt::black};

const Colours& coloursFor(bool highContrast)
{
    return highContrast ? highContrastColours : plainColours;
}

// Pixels of the walls' outline, which the labels on them leave showing.
constexpr int wallOutline = 1;

void wallLabel(Label& label, const QString& caption, double left, double top, double height)
{
    label.move(left, top, 375, height);
    label.setCaption(caption);
    label.setAlignment(Qt::AlignHCenter);
    label.setSideEdge(wallOutline);
}

void obstacle(Shape& shape, double left, double top, double width, double height)
{
    shape.move(left, top, width, height);
    shape.setKind(Shape::RoundedRectangle);
}

} // namespace

PingBopple::PingBopple()
    : Form({QStringLiteral("Vurod Bopple"), 2115, 1845, 4830, 3510, lightGrey})
{
    obstacle(Object(0), 0, 0, 375, 3495);
    obstacle(Object(1), 3600, 0, 735, 135);
    obstacle(Object(2), 480, 3360, 735, 135);
    obstacle(Object(3), 4440, 0, 375, 3495);

    for (Shape& ball : Ball) {
        ball.move(0, 0, 255, 255);
        ball.setKind(Shape::Circle);
        ball.setVisible(false);
    }

    const QFont scoreFont = platform::fontOf(QStringLiteral("MS Sans Serif"), 12);
    wallLabel(PlayerLabel(1), QStringLiteral("0"), 4440, 120, 255);
    wallLabel(PlayerLabel(2), QStringLiteral("0"), 0, 3120, 255);
    PlayerLabel(1).setFont(scoreFont);
    PlayerLabel(2).setFont(scoreFont);
    // Read out of their place on the walls, the numbers need to say what they are.
    PlayerLabel(1).setAccessibleName(tr("Player 1 score: %1"));
    PlayerLabel(2).setAccessibleName(tr("Player 2 score: %1"));
    TimeLabel.setAccessibleName(tr("Time left: %1"));

    LabelTime.move(2280, 1560, 375, 495);
    LabelTime.setCaption(QStringLiteral("3"));
    LabelTime.setFont(platform::fontOf(QStringLiteral("Century Gothic"), 24, true));
    LabelTime.setVisible(false);

    // Centred on the field, in the countdown digit's font, and over the
    // whole of the digit's box.
    LabelPaused.move(1380, 1455, 2070, 600);
    LabelPaused.setCaption(tr("Paused"));
    LabelPaused.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LabelPaused.setFont(LabelTime.font());
    LabelPaused.setVisible(false);

    wallLabel(TimeLabel, QStringLiteral("-----"), 0, 360, 255);
    wallLabel(Label1, tr("Time"), 0, 120, 255);
    // Each score caption names the player whose number it stands next to.
    wallLabel(Label2, tr("P2 score"), 0, 2640, 495);
    wallLabel(Label3, tr("P1 score"), 4440, 480, 495);

    // Drawing order, bottom first: walls and paddles, ball 0, the score numbers,
    // balls 1 to 12, then the other labels.
    for (int i = 0; i <= 3; ++i)
        addControl(Object(i));
    addControl(Ball(0));
    addControl(PlayerLabel(1));
    addControl(PlayerLabel(2));
    for (int i = 1; i <= 12; ++i)
        addControl(Ball(i));
    for (Label* label : {&LabelTime, &TimeLabel, &Label1, &Label2, &Label3})
        addControl(*label);
    Note.addTo(*this);
    addControl(LabelPaused);
    setHighContrast(false);

    wake_.setEnabled(false);
    wake_.setHandler([this] {
        wakeAt_ += wake_.interval(); // it goes on with its period unless set again
        catchUp();
    });

    // The application's state, not this window's activation: focus moving to
    // another window of the game (the Custom Rules dialog) is no reason to pause.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

void PingBopple::Form_Load()
{
    match_.random.seed(std::uint64_t(QDateTime::currentMSecsSinceEpoch()));
    // The playfield is the start-up window, but players meet the start screen first.
    Hide();
    Forms::startingScreen().Show();
}

void PingBopple::Form_Unload()
{
    platform::End();
}

void PingBopple::startGame(const GameSetup& setup)
{
    // With no timer running the match has stood still since its last game
    // ended (or since it was made), however long the player spent elsewhere:
    // the new game starts now. A start during a game (Custom Rules' OK again
    // while its countdown runs) goes on from the moment that game has reached.
    if (!match_.nextDue())
        origin_ = platform::clock().now() - match_.now();
    bool started = false;
    edit([this, &setup, &started](Match& match) {
        Replay beginning = replay::beginning(replay::programVersion(), setup, match, drivers);
        started = match.start(setup);
        if (started)
            recording_ = std::move(beginning);
    });
    if (started)
        return;
    std::fprintf(stderr, "vurod-bopple: a game was refused: %s\n", setup.fault());
    platform::MsgBox(tr("These rules cannot be played, so no game was started."));
    Hide();
    Forms::startingScreen().Show();
}

void PingBopple::play(const Match::Input& input)
{
    edit([this, &input](Match& match) {
        if (recording_)
            replay::applyRecorded(*recording_, match, input);
        else
            match.apply(input);
    });
}

void PingBopple::edit(const std::function<void(Match& match)>& change)
{
    Match::Events events;
    match_.tellTo(&events);
    if (!requests_)
        match_.advanceBefore(matchTime());
    change(match_);
    match_.tellTo(nullptr);
    present(events);
}

void PingBopple::catchUp()
{
    if (requests_)
        return; // network play moves the match on
    // The list of a step before is used again: most steps tell nothing, and
    // the ball tick should not allocate for those that do.
    Match::Events events;
    events.swap(spareEvents_);
    match_.advanceTo(matchTime(), &events);
    present(events);
    events.clear();
    spareEvents_.swap(events);
}

std::int64_t PingBopple::matchTime() const
{
    return platform::clock().now() - origin_;
}

void PingBopple::schedule()
{
    const auto due = match_.nextDue();
    if (!due || requests_) {
        wake_.setEnabled(false);
        return;
    }
    // Kept when it is already set for that moment: restarting it could only
    // put it later (it wakes a millisecond after now at the earliest).
    if (wake_.isEnabled() && wakeAt_ == *due)
        return;
    wakeAt_ = *due;
    wake_.setEnabled(false);
    wake_.setInterval(
        long(std::clamp<std::int64_t>(*due - matchTime(), 1, platform::Timer::maxInterval)));
    wake_.setEnabled(true);
}

void PingBopple::present(const Match::Events& events)
{
    const Match& m = match_;
    for (int i = 0; i <= 12; ++i) {
        const Match::Ball& ball = m.balls[std::size_t(i)];
        Ball(i).setLeft(ball.left);
        Ball(i).setTop(ball.top);
        Ball(i).setVisible(ball.visible);
    }
    for (int p : {1, 2}) {
        Object(p).setLeft(m.paddleLeft[std::size_t(p)]);
        showNumber(PlayerLabel(p), shownNumbers_[std::size_t(p - 1)], m.shownScore(p));
    }
    switch (m.timeShown) {
    case Match::TimeShown::Unset:
        break;
    case Match::TimeShown::Dashes:
        TimeLabel.setCaption(QStringLiteral("----"));
        shownNumbers_[2].reset();
        break;
    case Match::TimeShown::Seconds:
        showNumber(TimeLabel, shownNumbers_[2], m.shownTime);
        break;
    }
    // The digit keeps the last one shown, 0 once a countdown is over.
    if (m.countdownShown || m.record.CountdownDone)
        showNumber(LabelTime, shownNumbers_[3], m.record.Countdown);
    LabelTime.setVisible(m.countdownShown);
    LabelPaused.setVisible(m.paused);

    for (const GameEvent& event : events) {
        if (event.kind == GameEventKind::GameEnd) {
            if (recording_) {
                recording_->result = replay::resultOf(m, event);
                replay::keep(*std::exchange(recording_, std::nullopt));
            }
            showResult(event);
            continue;
        }
        GameEvents::tell(event);
    }
    schedule();
    if (afterStep)
        afterStep();
}

void PingBopple::showNumber(platform::Label& label, std::optional<int>& shown, int value)
{
    if (shown == value)
        return;
    shown = value;
    label.setCaption(QString::number(value));
}

void PingBopple::showResult(const GameEvent& end)
{
    WinForm& result = Forms::winForm();
    const int score1 = end.score[0], score2 = end.score[1];
    QString text = WinForm::tr("Player 2 Wins!");
    if (score2 < score1)
        text = WinForm::tr("Player 1 Wins!");
    if (score1 == score2)
        text = WinForm::tr("   Tie Game!");
    result.Label1.setCaption(text);
    GameEvents::tell(end);
    result.showScore(score1, score2);
    Hide();
    result.Show();
}

void PingBopple::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (const auto intent = paddleKeys ? paddleKeys({keyCode, keyScanCode()}) : std::nullopt) {
        PaddlePress(intent->player, intent->direction);
        return;
    }
    switch (keyCode) {
    case platform::vbKeyEscape:
        request({Match::Input::End});
        break;
    case platform::vbKeyF11:
        setFieldFullScreen(!isFullScreenLayout());
        break;
    default:
        break;
    }
}

void PingBopple::Form_KeyUp(int keyCode, int /*shift*/)
{
    if (const auto intent = paddleKeys ? paddleKeys({keyCode, keyScanCode()}) : std::nullopt)
        PaddleRelease(intent->player, intent->direction);
}

void PingBopple::PaddlePress(int player, PaddleDirection direction)
{
    request({Match::Input::Press, std::uint8_t(player), direction});
}

void PingBopple::PaddleRelease(int player, PaddleDirection direction)
{
    request({Match::Input::Release, std::uint8_t(player), direction});
}

void PingBopple::request(const Match::Input& input)
{
    // Only a change of what a player holds is an input: a held key's
    // auto-repeat is not recorded. The network game judges its own player's
    // inputs, on the match as they will find it.
    if (!requests_ && !match_.changedBy(input))
        return;
    if (requests_)
        requests_(input);
    else
        play(input);
}

void PingBopple::setRequests(std::function<void(const Match::Input& input)> requests)
{
    if (!requests_)
        catchUp(); // what this machine played so far is shown
    else if (!requests)
        origin_ =
            platform::clock().now() - match_.now(); // the match goes on from where it was left
    requests_ = std::move(requests);
    present();
}

void PingBopple::Form_Deactivate()
{
    // The release of a key held now goes to another window: count it as
    // released, or the paddle would go on by itself.
    for (int player : {1, 2})
        request({Match::Input::Release, std::uint8_t(player)});
}

void PingBopple::keyPressEvent(QKeyEvent* event)
{
    const bool pauseKey = event->key() == Qt::Key_P || event->key() == Qt::Key_Pause;
    const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!pauseKey || (event->modifiers() & chords)) {
        Form::keyPressEvent(event);
        return;
    }
    // A key held down toggles once.
    if (event->isAutoRepeat() || platform::hasEnded())
        return;
    request({Match::Input::Pause});
}

void PingBopple::setPaused(bool paused)
{
    if (paused != match_.paused)
        play({Match::Input::Pause});
}

void PingBopple::setHighContrast(bool on)
{
    highContrast_ = on;
    const Colours& c = coloursFor(on);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, c.field);
    setPalette(colours);
    for (int wall : {0, 3}) {
        Object(wall).setFill(c.wall);
        Object(wall).setBorder(c.wallEdge, wallOutline);
    }
    for (int paddle : {1, 2}) {
        Object(paddle).setFill(c.paddle);
        Object(paddle).setBorder(c.paddleEdge);
    }
    for (Shape& ball : Ball) {
        ball.setFill(c.ball);
        ball.setBorder(c.ballRim, c.ballRimWidth);
    }
    for (Label* label : {&PlayerLabel(1), &PlayerLabel(2), &TimeLabel, &Label1, &Label2, &Label3})
        label->setColours(c.wallText, c.wall);
    LabelTime.setColours(c.digitText, c.field);
    LabelPaused.setColours(c.pausedText, c.pausedBack);
    Note.setColours(c.wallText, c.wall);
}

void PingBopple::applicationStateChanged(Qt::ApplicationState state)
{
    // Balls are in play while the field is up and no countdown is showing.
    const bool inPlay = isVisible() && !match_.countdownShown;
    // In network play the other player goes on; only the agreed pause stops both.
    if (state != Qt::ApplicationActive && pauseOnFocusLoss && inPlay && !requests_)
        setPaused(true);
}

void PingBopple::setFieldFullScreen(bool on)
{
    setFullScreen(on);
    if (on)
        setCursor(Qt::BlankCursor);
    else
        unsetCursor();
}

void PingBopple::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && playInFullScreen)
        setFieldFullScreen(true);
    Form::showEvent(event);
}

void PingBopple::hideEvent(QHideEvent* event)
{
    // The game is over (not just the window minimised): next time the field starts as set.
    if (!event->spontaneous())
        setFieldFullScreen(false);
    Form::hideEvent(event);
}

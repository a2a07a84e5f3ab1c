// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PingBopple.h"

#include "Forms.h"
#include "GameEvents.h"
#include "Module1.h"

#include "screens/StartingScreen.h"

#include "platform/Fonts.h"
#include "platform/KeyCodes.h"
#include "platform/Runtime.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <cmath>
#include <limits>

namespace {

using Integer = GameState::Integer;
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

// The whole part of a non-negative value.
double wholePart(double value)
{
    return std::floor(value);
}

Integer negated(Integer value)
{
    return Integer(-value);
}

// Ball ticks after a rebound in which the same two balls do not rebound again.
constexpr unsigned reboundTicks = 24;

// Whether balls i and j, in boxes a and b, get closer with their steps: the
// relative step points against the offset of their centres.
bool approaching(const Module1::Box& a, int i, const Module1::Box& b, int j)
{
    const auto& g = Module1::Game;
    const long dx = (2L * b.left + b.width) - (2L * a.left + a.width);
    const long dy = (2L * b.top + b.height) - (2L * a.top + a.height);
    const long vx = long(g.BallDX(j)) - g.BallDX(i);
    const long vy = long(g.BallDY(j)) - g.BallDY(i);
    return dx * vx + dy * vy < 0;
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

    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    WaitTimer.setEnabled(false);
    WaitTimer.setInterval(1000);
    Timer1.setHandler([this] { Timer1_Timer(); });
    Timer2.setHandler([this] { Timer2_Timer(); });
    Timer3.setHandler([this] { Timer3_Timer(); });
    Timer4.setHandler([this] { Timer4_Timer(); });
    Timer5.setHandler([this] { Timer5_Timer(); });
    WaitTimer.setHandler([this] { WaitTimer_Timer(); });

    // The application's state, not this window's activation: focus moving to
    // another window of the game (the Custom Rules dialog) is no reason to pause.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { applicationStateChanged(state); });
}

void PingBopple::Form_Load()
{
    platform::Randomize();
    // The playfield is the start-up window, but players meet the start screen first.
    Hide();
    Forms::startingScreen().Show();
}

void PingBopple::Form_Unload()
{
    Module1::QuitGame();
}

void PingBopple::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (const auto intent = paddleKeys ? paddleKeys({keyCode, keyScanCode()}) : std::nullopt) {
        PaddlePress(intent->player, intent->direction);
        return;
    }
    switch (keyCode) {
    case platform::vbKeyEscape:
        if (requests)
            requests(Request::End, 0, PaddleDirection::Left);
        else
            Module1::EndGame();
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
    if (requests)
        requests(Request::Press, player, direction);
    else
        applyPress(player, direction);
}

void PingBopple::PaddleRelease(int player, PaddleDirection direction)
{
    if (requests)
        requests(Request::Release, player, direction);
    else
        applyRelease(player, direction);
}

void PingBopple::applyPress(int player, PaddleDirection direction)
{
    if (paused_)
        return; // the paddles wait for the game, too
    auto& g = Module1::Game;
    g.PaddleDX(player) = direction == PaddleDirection::Left ? negated(g.PaddleStep) : g.PaddleStep;
    (player == 1 ? Timer1 : Timer2).setEnabled(true);
}

void PingBopple::applyRelease(int player, PaddleDirection /*direction*/)
{
    // Releasing either direction stops that paddle; its step is kept.
    (player == 1 ? Timer1 : Timer2).setEnabled(false);
}

void PingBopple::Form_Deactivate()
{
    // The release of a key held now goes to another window: count it as
    // released, or the paddle would go on by itself.
    if (requests) {
        for (int player : {1, 2})
            requests(Request::Release, player, PaddleDirection::Left);
        return;
    }
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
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
    if (requests)
        requests(Request::Pause, 0, PaddleDirection::Left);
    else
        setPaused(!paused_);
}

void PingBopple::setPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    for (auto* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &WaitTimer})
        timer->setPaused(paused);
    LabelPaused.setVisible(paused);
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
    const bool inPlay = isVisible() && !LabelTime.isVisible();
    // In network play the other player goes on; only the agreed pause stops both.
    if (state != Qt::ApplicationActive && pauseOnFocusLoss && inPlay && !requests)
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

void PingBopple::MovePaddle(int p)
{
    const Integer step = Module1::Game.PaddleDX(p);
    Shape& paddle = Object(p);
    paddle.setLeft(paddle.left() + step);
    const Module1::Box box = Module1::BoxOf(paddle);
    if (Module1::Collide(box, Module1::BoxOf(Object(0))))
        paddle.setLeft(paddle.left() - step);
    if (Module1::Collide(box, Module1::BoxOf(Object(3))))
        paddle.setLeft(paddle.left() - step);
}

void PingBopple::Timer1_Timer()
{
    MovePaddle(1);
}

void PingBopple::Timer2_Timer()
{
    MovePaddle(2);
}

void PingBopple::SetBall(int i)
{
    auto& g = Module1::Game;
    Shape& ball = Ball(i);
    // The random values are drawn in this order whatever the settings.
    ball.setLeft(wholePart(platform::Rnd() * 1000 + 1680));
    ball.setTop(wholePart(platform::Rnd() * 360 + 1440));
    if (g.BallsBounce) {
        // In a row, edge to edge. The thirteenth place would lie beyond the
        // right wall and the window, where nobody can see or play the ball:
        // it goes at the row's other end instead.
        ball.setLeft(i < 12 ? 2000 + 255 * i : 2000 - 255);
    }
    if (g.RandomSpeed) {
        g.BallDX(i) = Integer(wholePart(platform::Rnd() * 30 + 60) + g.BaseSpeed);
        g.BallDY(i) = Integer(wholePart(platform::Rnd() * 30 + 60) + g.BaseSpeed);
    } else {
        g.BallDX(i) = Integer(50 + g.BaseSpeed);
        g.BallDY(i) = Integer(50 + g.BaseSpeed);
    }
    if (platform::Rnd() > 0.5)
        g.BallDX(i) = negated(g.BallDX(i));
    if (platform::Rnd() > 0.5)
        g.BallDY(i) = negated(g.BallDY(i));
    ball.setVisible(true);
    GameEvents::tell({GameEventKind::Serve, 0, i});
}

void PingBopple::MoveBalls()
{
    using Module1::Collide;
    auto& g = Module1::Game;
    // Walls and paddles do not move during this pass.
    const Module1::Box leftWall = Module1::BoxOf(Object(0));
    const Module1::Box rightWall = Module1::BoxOf(Object(3));
    const Module1::Box topPaddle = Module1::BoxOf(Object(1));
    const Module1::Box bottomPaddle = Module1::BoxOf(Object(2));
    for (int i = 0; i <= g.LastBall; ++i) {
        Shape& ball = Ball(i);
        if (!ball.isVisible())
            continue;
        ball.setLeft(ball.left() + g.BallDX(i));
        ball.setTop(ball.top() + g.BallDY(i));
        // Every hit flips once: a ball still inside an obstacle next tick flips again.
        const Module1::Box box = Module1::BoxOf(ball);
        if (Collide(box, leftWall)) {
            g.BallDX(i) = negated(g.BallDX(i));
            GameEvents::tell({GameEventKind::WallHit, 0, i});
        }
        if (Collide(box, rightWall)) {
            g.BallDX(i) = negated(g.BallDX(i));
            GameEvents::tell({GameEventKind::WallHit, 0, i});
        }
        if (Collide(box, topPaddle)) {
            g.BallDY(i) = negated(g.BallDY(i));
            GameEvents::tell({GameEventKind::PaddleHit, 1, i});
        }
        if (Collide(box, bottomPaddle)) {
            g.BallDY(i) = negated(g.BallDY(i));
            GameEvents::tell({GameEventKind::PaddleHit, 2, i});
        }
    }
}

void PingBopple::BounceBalls()
{
    auto& g = Module1::Game;
    // Positions do not change in this pass: take each ball's box and visibility once.
    const std::size_t last = std::size_t(g.LastBall);
    std::array<Module1::Box, 13> boxes;
    std::array<bool, 13> inPlay;
    for (std::size_t i = 0; i <= last; ++i) {
        boxes[i] = Module1::BoxOf(Ball(int(i)));
        inPlay[i] = Ball(int(i)).isVisible();
    }
    // A ball turns once per ball in play it overlaps, so two neighbours cancel
    // out. Overlap is symmetric: test each pair once and count it for both.
    // Only balls that are getting closer turn: a pair already moving apart
    // (after its rebound, or grazing) is not sent back into each other. And a
    // pair rebounds once per meeting: two balls that rebounded a moment ago
    // pass each other by, or a ball caught between a wall and another ball,
    // or a ring of balls, would bounce to and fro in one spot for good.
    std::array<bool, 13> turns{};
    ++bounceTick_;
    for (std::size_t i = 0; i <= last; ++i) {
        if (!inPlay[i])
            continue;
        for (std::size_t j = i + 1; j <= last; ++j) {
            if (!inPlay[j] || !Module1::Collide(boxes[i], boxes[j]) ||
                !approaching(boxes[i], int(i), boxes[j], int(j)))
                continue;
            if (bounceTick_ - lastRebound_[i][j] < reboundTicks)
                continue;
            lastRebound_[i][j] = bounceTick_;
            turns[i] = !turns[i];
            turns[j] = !turns[j];
            GameEvents::tell({GameEventKind::BallHit, 0, int(i)});
        }
    }
    for (std::size_t i = 0; i <= last; ++i) {
        if (turns[i]) {
            g.BallDX(int(i)) = negated(g.BallDX(int(i)));
            g.BallDY(int(i)) = negated(g.BallDY(int(i)));
        }
    }
}

void PingBopple::CheckIfWin()
{
    auto& g = Module1::Game;
    for (int i = 0; i <= g.LastBall; ++i) {
        Shape& ball = Ball(i);
        if (ball.top() < -300) { // left past the top paddle
            PlayerScore(2);
            ball.setTop(1000);
            ball.setVisible(false);
        }
        if (ball.top() > 3700) { // left past the bottom paddle
            PlayerScore(1);
            ball.setTop(1000);
            ball.setVisible(false);
        }
    }
}

void PingBopple::PlayerScore(int p)
{
    auto& score = Module1::Game.Score(p);
    // A score stops at the largest 16-bit value instead of wrapping round.
    if (score < std::numeric_limits<Integer>::max())
        ++score;
    PlayerLabel(p).setCaption(QString::number(score));
    GameEvents::tell({GameEventKind::Point, p});
}

void PingBopple::Timer3_Timer()
{
    MoveBalls();
    if (Module1::Game.BallsBounce)
        BounceBalls();
    CheckIfWin();
}

void PingBopple::Timer4_Timer()
{
    auto& g = Module1::Game;
    if (!Ball(0).isVisible() && g.ClassicMode) {
        Module1::StartRound();
        return;
    }
    // Serve lost balls, lowest first, until RegenPerTick have come back; the
    // count carries over to the next tick when fewer were missing.
    for (int i = 0; i <= g.LastBall; ++i) {
        if (Ball(i).isVisible())
            continue;
        SetBall(i);
        ++g.RegenCount;
        if (g.RegenCount >= g.RegenPerTick) {
            g.RegenCount = 0;
            return;
        }
    }
}

void PingBopple::Timer5_Timer()
{
    auto& g = Module1::Game;
    // A time limit at the very bottom of the range ends on this tick all the
    // same; stop there rather than wrap round to a large positive time.
    if (g.TimeLeft > std::numeric_limits<Integer>::min())
        --g.TimeLeft;
    TimeLabel.setCaption(QString::number(g.TimeLeft));
    if (g.TimeLeft < 0)
        Module1::EndGame();
}

void PingBopple::WaitTimer_Timer()
{
    auto& g = Module1::Game;
    if (g.CountdownDone) {
        // The round start has not yet taken its 0 (a message box holds it up):
        // the digit stays at 0 rather than count on below it.
        WaitTimer.setEnabled(false);
        return;
    }
    LabelTime.setVisible(true);
    --g.Countdown;
    LabelTime.setCaption(QString::number(g.Countdown));
    if (g.Countdown < 1)
        g.CountdownDone = true;
    else
        GameEvents::tell({GameEventKind::Countdown, 0, -1, g.Countdown});
}

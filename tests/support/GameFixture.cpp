#include "GameFixture.h"

#include "game/Forms.h"
#include "game/PingBopple.h"
#include "game/WinForm.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "screens/About.h"
#include "screens/HowToPlay.h"
#include "screens/StartingScreen.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

GameFixture::GameFixture()
{
    Forms::unloadAll();
    platform::registerFontSubstitutions();
    clock_ = &platform::useTestRuntime();
    Module1::Game = GameState{};
}

GameFixture::~GameFixture()
{
    scheduled_.clear();
    Forms::unloadAll();
}

PingBopple& GameFixture::field()
{
    return Forms::pingBopple();
}

WinForm& GameFixture::result()
{
    return Forms::winForm();
}

bool GameFixture::fieldTimersRunning()
{
    PingBopple& f = field();
    for (auto* t : {&f.Timer1, &f.Timer2, &f.Timer3, &f.Timer4, &f.Timer5, &f.WaitTimer})
        if (t->isRunning())
            return true;
    return false;
}

int GameFixture::ballsInPlay()
{
    int n = 0;
    for (const auto& ball : field().Ball)
        n += ball.isVisible();
    return n;
}

void GameFixture::placeBall(int i, double left, double top, int dx, int dy)
{
    auto& ball = field().Ball(i);
    ball.setLeft(left);
    ball.setTop(top);
    ball.setVisible(true);
    game().BallDX(i) = GameState::Integer(dx);
    game().BallDY(i) = GameState::Integer(dy);
}

void GameFixture::startGame(const Rules& r)
{
    using Integer = GameState::Integer;
    auto& g = game();
    g.LastBall = Integer(r.lastBall);
    g.TimeLimit = Integer(r.timeLimit);
    g.TimeLeft = g.TimeLimit;
    g.ClassicMode = r.classic;
    g.TickInterval = Integer(r.tickInterval);
    g.BaseSpeed = Integer(r.baseSpeed);
    g.RegenPerTick = Integer(r.regenPerTick);
    g.BallsBounce = r.bounce;
    g.RandomSpeed = r.randomSpeed;
    g.PaddleStep = Integer(r.paddleStep);
    PingBopple& f = field();
    f.Timer1.setInterval(g.TickInterval);
    f.Timer2.setInterval(g.TickInterval);
    f.Timer3.setInterval(g.TickInterval);
    f.Timer4.setInterval(r.regenInterval);
    f.PlayerLabel(1).setCaption(QString::number(g.Score(1)));
    f.PlayerLabel(2).setCaption(QString::number(g.Score(2)));
    f.Show();
    Module1::StartRound();
}

void GameFixture::at(std::int64_t ms, std::function<void()> action)
{
    auto& timer = *scheduled_.emplace_back(std::make_unique<platform::Timer>());
    timer.setHandler([&timer, action = std::move(action)] {
        timer.setEnabled(false);
        action();
    });
    timer.setInterval(long(ms));
}

void GameFixture::goToModes()
{
    Forms::pingBopple();
    QTest::mouseClick(Forms::startingScreen().Command1, Qt::LeftButton);
}

QWidget* GameFixture::nextTabStop(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    return w;
}

QStringList GameFixture::visibleWindows()
{
    QStringList names;
    for (const platform::Form* form : Forms::loadedWindows())
        if (form->isVisible())
            names << form->objectName();
    names.sort();
    return names;
}

void GameFixture::press(int qtKey, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&field(), &event);
}

void GameFixture::release(int qtKey, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&field(), &event);
}

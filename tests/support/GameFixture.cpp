// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameFixture.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

GameFixture::GameFixture()
{
    // Windows left by an earlier test are unloaded before the test runtime is put in place and its
    // manual clock kept.
    Forms::unloadAll();
    platform::registerFontSubstitutions();
    clock_ = &platform::useTestRuntime();
    // Half a second is shorter than a digit shows, so every countdown is seen
    // starting at 3 and a new one is never taken for the old one going on.
    countdownWatch_.setHandler([this] { watchCountdown(); });
    countdownWatch_.setInterval(500);
}

GameFixture::~GameFixture()
{
    // Pending at() timers are dropped before the windows unload, so none of their actions is left
    // waiting on forms that are gone.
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

Match& GameFixture::match()
{
    return field().match();
}

bool GameFixture::fieldTimersRunning()
{
    return match().nextDue().has_value(); // none is due while none runs
}

int GameFixture::ballsInPlay()
{
    int n = 0;
    for (const Match::Ball& ball : match().balls)
        n += ball.visible;
    return n;
}

void GameFixture::placeBall(int i, double left, double top, int dx, int dy)
{
    // The change goes through the playfield's edit, and i must index an existing ball; the step is
    // written into the game record.
    field().edit([=](Match& m) {
        m.balls[std::size_t(i)] = {left, top, true};
        m.record.BallDX(i) = GameState::Integer(dx);
        m.record.BallDY(i) = GameState::Integer(dy);
    });
}

GameSetup Rules::setup() const
{
    using Integer = GameState::Integer;
    // Each int is cast to GameState::Integer; regenInterval goes in as it is, and fields Rules has
    // no member for keep GameSetup's defaults.
    return {.lastBall = Integer(lastBall),
            .classicMode = classic,
            .tickInterval = Integer(tickInterval),
            .baseSpeed = Integer(baseSpeed),
            .regenPerTick = Integer(regenPerTick),
            .regenInterval = regenInterval,
            .ballsBounce = bounce,
            .randomSpeed = randomSpeed,
            .paddleStep = Integer(paddleStep),
            .timeLimit = Integer(timeLimit)};
}

void GameFixture::startGame(const Rules& r)
{
    PingBopple& f = field();
    f.Show();
    f.startGame(r.setup());
    waitOutCountdown();
}

void GameFixture::waitOutCountdown()
{
    PingBopple& f = field();
    // Advances virtual time until the digit is gone or the program has ended, at most
    // countdownLimitMs.
    clock_->advanceUntil([&f] { return !f.match().countdownShown || platform::hasEnded(); },
                         countdownLimitMs);
}

void GameFixture::at(std::int64_t ms, std::function<void()> action)
{
    // Each timer lives on the heap under the deque, so the reference its handler keeps stays valid
    // until cancelScheduled or the destructor.
    auto& timer = *scheduled_.emplace_back(std::make_unique<platform::Timer>());
    timer.setHandler([&timer, action = std::move(action)] {
        // Disabled before the action runs, so a timer fires once even when the action itself
        // advances the clock.
        timer.setEnabled(false);
        action();
    });
    timer.setInterval(long(ms));
}

void GameFixture::goToModes()
{
    // Loading the playfield is what starts the program here; the click on the start screen's
    // Command1 then leads to the modes.
    Forms::pingBopple();
    QTest::mouseClick(Forms::startingScreen().Command1, Qt::LeftButton);
}

void GameFixture::finishGame(int points1, int points2)
{
    goToModes();
    QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(83, 110)); // Party
    // Scores are added straight to the match, one PlayerScore call per point.
    field().edit([=](Match& m) {
        for (int n = 0; n < points1; ++n)
            m.PlayerScore(1);
        for (int n = 0; n < points2; ++n)
            m.PlayerScore(2);
    });
    // Esc to the playfield ends the game and brings up the result window.
    press(Qt::Key_Escape);
}

void GameFixture::watchCountdown()
{
    // The playfield shows the digit exactly while a round start waits; the
    // watch must not load the playfield itself.
    PingBopple* f = nullptr;
    for (platform::Form* form : Forms::loadedWindows())
        if (auto* field = dynamic_cast<PingBopple*>(form))
            f = field;
    // With no loaded playfield or no digit showing there is no countdown, and the next one seen
    // counts as new.
    if (!f || !f->LabelTime.isVisible()) {
        countdownSeenAt_ = -1;
        return;
    }
    const int digit = game().Countdown;
    // For example digits 3, 2, 1 keep one start time, while a 3 after the 1 is higher and starts a
    // new one.
    if (countdownSeenAt_ < 0 || digit > countdownDigit_)
        countdownSeenAt_ = clock_->now(); // a new countdown: a digit only goes down
    countdownDigit_ = digit;
    const std::int64_t running = clock_->now() - countdownSeenAt_;
    if (running < countdownLimitMs)
        return;
    // A digit below 0 or still at 3 adds its own reason to the message.
    const char* why = digit < 0    ? " (it counted on past 0)"
                      : digit == 3 ? " (its one-second timer never ticked)"
                                   : "";
    const QString message =
        QString("the countdown never ended: after %1 s of virtual time its digit reads %2%3")
            .arg(running / 1000)
            .arg(digit)
            .arg(why);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    // Ending the program makes hasEnded true, which stops waitOutCountdown's wait.
    platform::End();
}

platform::Form& GameFixture::openWindow(const QString& name)
{
    Forms::pingBopple(); // start-up: the start screen comes up
    platform::Form* window = &Forms::startingScreen();
    // Form1 is reached through the mode screen, by its Custom Rules button.
    if (name == "MainScreen" || name == "Form1") {
        goToModes();
        window = &Forms::mainScreen();
        if (name == "Form1") {
            QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
            window = &Forms::form1();
        }
    } else if (name == "PingBopple" || name == "WinForm") {
        // The start screen is hidden by hand: startGame shows the playfield without passing
        // through it.
        Forms::startingScreen().Hide();
        startGame(Rules::party());
        window = &field();
        if (name == "WinForm") {
            press(Qt::Key_Escape);
            window = &Forms::winForm();
        }
    } else if (name == "HowToPlay") {
        QTest::mouseClick(Forms::startingScreen().Command3, Qt::LeftButton);
        window = &Forms::howToPlay();
    } else if (name == "About") {
        QTest::mouseClick(Forms::startingScreen().Command4, Qt::LeftButton);
        window = &Forms::about();
    }
    window->activateWindow();
    // A window that never becomes active is only warned about; it is still returned.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(name));
    return *window;
}

QStringList GameFixture::visibleWindows()
{
    QStringList names;
    for (const platform::Form* form : Forms::loadedWindows())
        if (form->isVisible())
            names << form->objectName();
    // Sorted, so the list does not depend on the order windows were loaded.
    names.sort();
    return names;
}

void GameFixture::press(int qtKey, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(), autoRepeat);
    // Sent straight to the playfield, whatever window is active or focused.
    QApplication::sendEvent(&field(), &event);
}

void GameFixture::release(int qtKey, bool autoRepeat)
{
    QKeyEvent event(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&field(), &event);
}

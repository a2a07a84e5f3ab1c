// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Runtime.h"

#include "Fonts.h"
#include "ManualClock.h"
#include "RealClock.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <deque>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The window a message box belongs to: the active one, or else the game's window on screen
// (a box raised from the event loop, after a window change, finds no active window yet).
QWidget* messageOwner()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

struct RuntimeState {
    std::unique_ptr<Clock> clock;
    ManualClock* manual = nullptr;
    QStringList messages;
    std::function<void()> whileMessageShown;
    std::vector<std::function<void()>> atEnd;
    bool ended = false;
};

RuntimeState& state()
{
    static auto* s = new RuntimeState;
    return *s;
}

} // namespace

Clock& clock()
{
    auto& s = state();
    if (!s.clock)
        s.clock = std::make_unique<RealClock>();
    return *s.clock;
}

void useRealRuntime()
{
    auto& s = state();
    s.clock = std::make_unique<RealClock>();
    s.manual = nullptr;
    s.ended = false;
}

ManualClock& useTestRuntime()
{
    auto& s = state();
    auto manual = std::make_unique<ManualClock>();
    s.manual = manual.get();
    s.clock = std::move(manual);
    s.messages.clear();
    s.whileMessageShown = nullptr;
    s.ended = false;
    return *s.manual;
}

void MsgBox(const QString& text)
{
    auto& s = state();
    if (s.manual) {
        s.messages << text;
        if (s.whileMessageShown)
            s.whileMessageShown(); // the player reads it: time passes, modally
        return;
    }
    QPointer<QWidget> owner = messageOwner();
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    owner);
    // In the windows' font: the application's default is another family.
    box.setFont(defaultFont());
    box.exec();
    // Without a window manager nobody hands the keyboard back when the box goes: the window that
    // raised it takes it itself, or the one shown since, once the caller has moved on.
    QTimer::singleShot(0, qApp, [owner] {
        QWidget* next = owner && owner->isVisible() ? owner.data() : messageOwner();
        if (next && !QApplication::activeModalWidget())
            next->activateWindow();
    });
}

void whileMessageShown(std::function<void()> action)
{
    state().whileMessageShown = std::move(action);
}

QStringList takeMessages()
{
    return std::exchange(state().messages, {});
}

bool DoEvents()
{
    if (!hasEnded())
        clock().processEvents();
    return !hasEnded();
}

void End()
{
    auto& s = state();
    for (const auto& action : std::exchange(s.atEnd, {}))
        action();
    s.ended = true;
    if (s.manual)
        return;
    // Nothing is kept between runs, so there is nothing to save or flush but
    // the standard streams; leaving at once also unwinds any nested event pump.
    std::fflush(nullptr);
    ::_exit(0);
}

void atEnd(std::function<void()> action)
{
    state().atEnd.push_back(std::move(action));
}

bool hasEnded()
{
    return state().ended;
}

} // namespace platform

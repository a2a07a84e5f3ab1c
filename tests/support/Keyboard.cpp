// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Keyboard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace keys {

QWindow* activeWindow()
{
    // Null when no widget of the application is active.
    QWidget* window = QApplication::activeWindow();
    return window ? window->windowHandle() : nullptr;
}

void type(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindow* window = activeWindow();
    // With no active window the test fails and no key is sent.
    if (!window) {
        QTest::qFail("no window is active", __FILE__, __LINE__);
        return;
    }
    // keyClick when the key's own text will do; sendKeyEvent when text must be given.
    if (text.isEmpty())
        QTest::keyClick(window, key, modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, window, key, text, modifiers);
}

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->accessibleName() : QStringLiteral("(no control)");
}

QStringList tabStops(qsizetype count, bool backwards)
{
    // The list holds count + 1 names: with count 2, the starting focus and then the focus after
    // each of two Tabs.
    QStringList seen{focusName()};
    for (qsizetype n = 0; n < count; ++n) {
        if (backwards)
            type(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            type(Qt::Key_Tab);
        seen << focusName();
    }
    return seen;
}

} // namespace keys

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QWindow;

// Keys as the window system delivers them: to the active window, which hands
// them to its focused control or takes them itself.
namespace keys {

QWindow* activeWindow();

// A key press and release; `text` for keys that type something unusual.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
          const QString& text = QString());

// The accessible name of the focused control, or "(no control)".
QString focusName();

// The focused control's name, then the name after each of `count` Tabs (or
// Shift+Tabs).
QStringList tabStops(qsizetype count, bool backwards = false);

} // namespace keys

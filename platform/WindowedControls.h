// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace platform {

// Controls with a window of their own are Qt's widgets, placed in twips
// (relative to their parent: the form or a frame) and named for assistive tools.
struct TwipRect {
    double left, top, width, height;
};

QPushButton* makeCommandButton(QWidget* parent, const QString& caption, TwipRect at);
QRadioButton* makeOptionButton(QWidget* parent, const QString& caption, TwipRect at);
QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, TwipRect at);
QLineEdit* makeTextBox(QWidget* parent, const QString& text, TwipRect at,
                       const QString& accessibleName);
QGroupBox* makeFrame(QWidget* parent, const QString& caption, TwipRect at);

// Places and sizes a window's controls again, and fits their captions, at the window's present
// view of its layout (after a change of zoom).
void placeWindowedControls(QWidget& window);

// Tab visits the widgets in the given order.
void setTabOrder(std::initializer_list<QWidget*> order);

} // namespace platform

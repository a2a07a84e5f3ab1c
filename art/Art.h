// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QString>

// The game's pictures, drawn as vectors so they stay sharp at any screen scale.
namespace art {

// Each paints the picture to fill `box` (logical pixels); the painter's state is restored
// afterwards.
void paintTitle(QPainter& painter, const QRectF& box);                           // 350 x 90
void paintModeButton(QPainter& painter, const QRectF& box, const QString& text); // 150 x 60
void paintProgramIcon(QPainter& painter, const QRectF& box);                     // 35 x 35

// The program icon at 16, 24, 32, 48 and 64 px, each painted at its own size, for
// QApplication::setWindowIcon.
QIcon programIcon();

} // namespace art

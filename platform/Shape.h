// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LightControl.h"

#include <QColor>

namespace platform {

// A filled figure: rectangle, rectangle with rounded corners, or circle (as
// wide as the smaller side of its box, centred in it).
class Shape : public LightControl {
public:
    enum Kind { Rectangle, RoundedRectangle, Circle };

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // No fill colour means a transparent inside.
    void setFill(QColor colour);
    void setBorder(QColor colour, int widthPixels = 1);

    QColor fillColour() const { return fill_; }
    QColor borderColour() const { return border_; }
    int borderWidth() const { return borderWidth_; }

    QRect paintArea() const override;
    void paint(QPainter& painter) const override;

private:
    QRectF figureBox() const; // in pixels

    Kind kind_ = Rectangle;
    QColor fill_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

} // namespace platform

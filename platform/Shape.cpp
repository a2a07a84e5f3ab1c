// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include "PixelGrid.h"
#include "Twips.h"

#include <QPainter>
#include <algorithm>

namespace platform {

void Shape::setKind(Kind kind)
{
    kind_ = kind;
    changed();
}

void Shape::setFill(QColor colour)
{
    fill_ = colour;
    changed();
}

void Shape::setBorder(QColor colour, int widthPixels)
{
    border_ = colour;
    borderWidth_ = widthPixels;
    changed();
}

QRectF Shape::figureBox() const
{
    QRectF box = toPixels(left(), top(), width(), height());
    if (kind_ == Circle) {
        const double d = std::min(box.width(), box.height());
        box = QRectF(box.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    }
    return box;
}

QRect Shape::paintArea() const
{
    // Drawing moves the figure by up to half a device pixel and rounds its size by as much:
    // the pixel around it covers both.
    return figureBox().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Shape::paint(QPainter& painter) const
{
    // On whole device pixels, so that edges are crisp and a figure keeps one size in pixels
    // wherever it moves: a ball stays round, a paddle as wide in every frame.
    const PixelGrid grid(painter);
    QRectF box = grid.snapped(figureBox());
    const double pen = borderWidth_ > 0 ? grid.length(grid.devicePixels(borderWidth_)) : 0;
    // The border is drawn inside the box, so the figure never spills over it.
    box.adjust(pen / 2, pen / 2, -pen / 2, -pen / 2);

    // Square corners, as the window system draws a rectangle.
    painter.setPen(pen > 0 ? QPen(border_, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                           : QPen(Qt::NoPen));
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    switch (kind_) {
    case Rectangle:
        painter.drawRect(box);
        break;
    case RoundedRectangle: {
        const double radius = std::min(box.width(), box.height()) / 4;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case Circle:
        painter.drawEllipse(box);
        break;
    }
}

} // namespace platform

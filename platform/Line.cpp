// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Line.h"

#include "PixelGrid.h"
#include "Twips.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

void Line::setPoints(double x1, double y1, double x2, double y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    move(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

void Line::setColour(QColor colour)
{
    colour_ = colour;
    changed();
}

QRect Line::paintArea() const
{
    // The pixels run right of and below the points, up to a logical pixel and a rounding.
    return toWholePixels(left(), top(), width(), height()).adjusted(-1, -1, 2, 2);
}

void Line::paint(QPainter& painter) const
{
    // Drawn the way a window system draws a thin line: whole device pixels in the full colour,
    // each point lighting the pixel right of and below it, the end point left out. A blended
    // line on the pixel edges would come out two pixels wide and grey.
    const PixelGrid grid(painter);
    const QPoint from = grid.toDevice(QPointF(toPixels(x1_), toPixels(y1_)));
    const QPoint to = grid.toDevice(QPointF(toPixels(x2_), toPixels(y2_)));
    const bool steep = std::abs(to.y() - from.y()) > std::abs(to.x() - from.x());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour_, 0); // one device pixel
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Thicker at higher scales, one device pixel at a time across the line.
    for (int i = 0, n = grid.devicePixels(1); i < n; ++i) {
        const QPointF across = steep ? QPointF(i + 0.5, 0.5) : QPointF(0.5, i + 0.5);
        painter.drawLine(grid.toLogical(from + across), grid.toLogical(to + across));
    }
    painter.restore();
}

} // namespace platform

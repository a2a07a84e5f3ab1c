// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelGrid.h"

#include "Form.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

// A pixel of the layout in the painter's logical pixels: a window painted in its own pixels
// has its zoom's worth of them in one.
double layoutPixel(const QPainter& painter)
{
    const auto* form = dynamic_cast<const Form*>(painter.device());
    return form ? form->view().scale / painter.worldTransform().m11() : 1.0;
}

} // namespace

PixelGrid::PixelGrid(const QPainter& painter)
    : toDevice_(painter.deviceTransform())
    , toLogical_(toDevice_.inverted())
{
}

int PixelGrid::devicePixels(double logical) const
{
    return std::max(1, nearest(logical * toDevice_.m11()));
}

QPoint PixelGrid::toDevice(QPointF logical) const
{
    const QPointF device = toDevice_.map(logical);
    return {nearest(device.x()), nearest(device.y())};
}

QPointF PixelGrid::toLogical(QPointF device) const
{
    return toLogical_.map(device);
}

QRectF PixelGrid::toLogical(const QRect& device) const
{
    return toLogical_.mapRect(QRectF(device));
}

QRect PixelGrid::toDevice(const QRectF& logical) const
{
    return {toDevice(logical.topLeft()), QSize(nearest(logical.width() * toDevice_.m11()),
                                               nearest(logical.height() * toDevice_.m22()))};
}

void paintEdge(QPainter& painter, const QRectF& box, std::initializer_list<EdgeRing> rings)
{
    const PixelGrid grid(painter);
    const int line = grid.devicePixels(layoutPixel(painter));
    QRect ring = grid.toDevice(box);
    for (const auto& [topLeft, bottomRight] : rings) {
        // Bottom and right go last: the two corners where the colours meet take the second.
        const auto fill = [&](int x, int y, int w, int h, QColor colour) {
            painter.fillRect(grid.toLogical(QRect(x, y, w, h)), colour);
        };
        fill(ring.left(), ring.top(), ring.width(), line, topLeft);
        fill(ring.left(), ring.top(), line, ring.height(), topLeft);
        fill(ring.left(), ring.bottom() + 1 - line, ring.width(), line, bottomRight);
        fill(ring.right() + 1 - line, ring.top(), line, ring.height(), bottomRight);
        ring.adjust(line, line, -line, -line);
    }
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <initializer_list>
#include <utility>

class QPainter;

namespace platform {

// The device pixels under a painter, whatever the screen's scale. Edges placed on whole device
// pixels come out crisp: a line one pixel wide lights exactly one row of pixels at 100 % and two
// at 200 %, and a figure keeps its size in pixels wherever it stands. Positions stay where the
// layout puts them; only drawing rounds.
class PixelGrid {
public:
    explicit PixelGrid(const QPainter& painter);

    // Device pixels in a logical pixel.
    double scale() const { return toDevice_.m11(); }
    // Device pixels for a length in logical pixels: rounded, at least one.
    int devicePixels(double logical) const;
    // A length of whole device pixels, in logical pixels.
    double length(int devicePixels) const { return devicePixels / toDevice_.m11(); }
    // The corner of the device pixel nearest to a logical point, and back.
    QPoint toDevice(QPointF logical) const;
    QPointF toLogical(QPointF device) const;
    QRectF toLogical(const QRect& device) const;
    // The device pixels a logical rectangle covers: its top left at the nearest pixel corner,
    // its size rounded by itself, so that it does not change as the rectangle moves.
    QRect toDevice(const QRectF& logical) const;
    // The same, in logical pixels.
    QRectF snapped(const QRectF& logical) const { return toLogical(toDevice(logical)); }

private:
    QTransform toDevice_;
    QTransform toLogical_;
};

// A classic three-dimensional edge just inside `box`: rings one pixel of the layout wide (on a
// window painted in its own pixels, as many as its zoom), outermost first, each with its top and
// left in the first colour and its bottom and right in the second.
using EdgeRing = std::pair<QColor, QColor>;
void paintEdge(QPainter& painter, const QRectF& box, std::initializer_list<EdgeRing> rings);

} // namespace platform

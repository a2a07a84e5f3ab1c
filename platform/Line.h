// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LightControl.h"

#include <QColor>

namespace platform {

// A straight line from (x1, y1) to (x2, y2), in twips, one pixel wide.
class Line : public LightControl {
public:
    void setPoints(double x1, double y1, double x2, double y2);
    void setColour(QColor colour);

    bool contains(QPointF) const override { return false; }
    QRect paintArea() const override;
    void paint(QPainter& painter) const override;

private:
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    QColor colour_ = Qt::black;
};

} // namespace platform

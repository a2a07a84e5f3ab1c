#include "Line.h"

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

void Line::paint(QPainter& painter) const
{
    painter.setPen(QPen(colour_, 1));
    painter.drawLine(QPointF(toPixels(x1_), toPixels(y1_)), QPointF(toPixels(x2_), toPixels(y2_)));
}

} // namespace platform

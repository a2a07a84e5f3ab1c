#include "Shape.h"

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
    return figureBox().toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Shape::paint(QPainter& painter) const
{
    // The border is drawn inside the box, so the figure never spills over it.
    const double inset = borderWidth_ / 2.0;
    QRectF box = figureBox();
    box.adjust(inset, inset, -inset, -inset);

    painter.setPen(borderWidth_ > 0 ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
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

#include "Image.h"

#include "Twips.h"

#include <QPaintDevice>
#include <QPainter>

namespace platform {

void Image::setPicture(Picture picture)
{
    picture_ = std::move(picture);
    drawn_ = QPixmap();
    changed();
}

void Image::paint(QPainter& painter) const
{
    if (!picture_)
        return;
    const QRectF box = toPixels(left(), top(), width(), height());
    const qreal density = painter.device()->devicePixelRatioF();
    const QSize pixels = (box.size() * density).toSize();
    if (drawn_.size() != pixels || drawn_.devicePixelRatioF() != density) {
        drawn_ = QPixmap(pixels);
        drawn_.setDevicePixelRatio(density);
        drawn_.fill(Qt::transparent);
        QPainter onPixmap(&drawn_);
        onPixmap.setRenderHint(QPainter::Antialiasing);
        onPixmap.setRenderHint(QPainter::TextAntialiasing);
        picture_(onPixmap, QRectF(QPointF(0, 0), box.size()));
    }
    painter.drawPixmap(box.topLeft(), drawn_);
}

} // namespace platform

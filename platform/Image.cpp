// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include "PixelGrid.h"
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
    // Drawn at the device pixels the box covers, at the screen's density times the window's
    // zoom: redrawn, not stretched, when either changes.
    const PixelGrid grid(painter);
    const QRectF box = toPixels(left(), top(), width(), height());
    const QSize pixels = grid.toDevice(box).size();
    const qreal density = grid.scale();
    if (drawn_.size() != pixels || drawn_.devicePixelRatioF() != density) {
        drawn_ = QPixmap(pixels);
        drawn_.setDevicePixelRatio(density);
        drawn_.fill(Qt::transparent);
        QPainter onPixmap(&drawn_);
        onPixmap.setRenderHint(QPainter::Antialiasing);
        onPixmap.setRenderHint(QPainter::TextAntialiasing);
        picture_(onPixmap, QRectF(QPointF(0, 0), QSizeF(pixels) / density));
    }
    painter.drawPixmap(grid.snapped(box), drawn_, QRectF(drawn_.rect()));
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPictureControl.h"

#include "platform/Twips.h"

#include <QPainter>

void FieldPictureControl::paint(QPainter& painter) const
{
    // The window has scaled the painter to its zoom; the picture paints in the
    // field's own layout pixels from its corner.
    painter.save();
    painter.translate(platform::toPixels(left()), platform::toPixels(top()));
    painter.setClipRect(QRectF(0, 0, platform::toPixels(width()), platform::toPixels(height())));
    picture_.paint(painter, 100);
    painter.restore();
}

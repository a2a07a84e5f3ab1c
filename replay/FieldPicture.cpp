// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPicture.h"

#include "platform/LightControl.h"

#include <QPainter>
#include <cmath>

namespace {
// The playfield's client area, in layout pixels (15 twips each).
constexpr double layoutWidth = 4830.0 / 15, layoutHeight = 3510.0 / 15;
} // namespace

FieldPicture::FieldPicture()
{
    // Shown only: what its keys ask goes nowhere, and it never wakes to play.
    field_.setRequests([](const Match::Input&) {});
}

void FieldPicture::show(const Match& match)
{
    field_.match() = match;
    field_.present();
}

QSize FieldPicture::sizeAt(int zoomPercent)
{
    const double scale = zoomPercent / 100.0;
    return {int(std::lround(layoutWidth * scale)), int(std::lround(layoutHeight * scale))};
}

void FieldPicture::paint(QPainter& painter, int zoomPercent) const
{
    // As the window paints itself: its background, then its controls in order.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(), sizeAt(zoomPercent)),
                     field_.palette().color(QPalette::Window));
    const double scale = zoomPercent / 100.0;
    painter.scale(scale, scale);
    for (const auto* control : field_.zOrder())
        if (control->isVisible())
            control->paint(painter);
    painter.restore();
}

QImage FieldPicture::image(int zoomPercent) const
{
    QImage image(sizeAt(zoomPercent), QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter, zoomPercent);
    return image;
}

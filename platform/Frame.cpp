// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Frame.h"

#include "PixelGrid.h"

#include <QPainter>
#include <QStyle>
#include <cmath>

namespace platform {

namespace {

// The caption's place from the left edge, and the gap it leaves in the border on each side.
constexpr int captionLeft = 8;
constexpr int captionGap = 2;

} // namespace

Frame::Frame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void Frame::setScale(double scale)
{
    scale_ = scale;
    update();
}

void Frame::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const int left = int(std::lround(captionLeft * scale_));
    const int gap = int(std::lround(captionGap * scale_));
    const QRect caption(left, 0, metrics.horizontalAdvance(title()), metrics.height());

    painter.save();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()) - caption.adjusted(-gap, 0, gap, 0));
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // Drawn in the layout's pixels, so that each ring is one of them wide.
    painter.scale(scale_, scale_);
    paintEdge(painter, QRectF(0, top / scale_, width() / scale_, (height() - top) / scale_),
              {{dark, light}, {light, dark}});
    painter.restore();

    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}

} // namespace platform

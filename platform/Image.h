// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LightControl.h"

#include <QPixmap>
#include <functional>

namespace platform {

// A picture in a box, drawn by a painter function so it stays crisp at any
// scale. The drawing is kept at the screen's pixel density (times the zoom)
// and reused until the box, the scale or the picture changes: pictures are
// costly to draw, and windows repaint them each time they come back.
class Image : public LightControl {
public:
    using Picture = std::function<void(QPainter&, const QRectF&)>;

    void setPicture(Picture picture);
    void paint(QPainter& painter) const override;

private:
    Picture picture_;
    mutable QPixmap drawn_;
};

} // namespace platform

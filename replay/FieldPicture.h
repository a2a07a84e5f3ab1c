// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Match.h"
#include "screens/PingBopple.h"

#include <QImage>
#include <QSize>

class QPainter;

// The playfield's own drawing of any match, off screen: a playfield of its
// own that is never shown and never plays. The replay window and the video
// draw with it, so that a replay looks exactly as the game did.
class FieldPicture {
public:
    FieldPicture();

    // The controls now show this match.
    void show(const Match& match);
    void setHighContrast(bool on) { field_.setHighContrast(on); }

    // The field's size in pixels at a zoom (percent), as its window has it.
    static QSize sizeAt(int zoomPercent);
    // Draws the field with its top left corner at the painter's origin.
    void paint(QPainter& painter, int zoomPercent) const;
    QImage image(int zoomPercent) const;

private:
    PingBopple field_;
};

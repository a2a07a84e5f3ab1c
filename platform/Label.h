// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LightControl.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <memory>

class QTextLayout;

namespace platform {

// A caption in a box. Words wrap; text that would not fit its box is drawn
// in a smaller size rather than cut off.
class Label : public LightControl {
public:
    Label();
    ~Label() override;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // Left, right or centred across the box; Qt::AlignVCenter also centres the ink down it (the
    // caption starts at the top otherwise).
    void setAlignment(Qt::Alignment alignment);
    void setColours(QColor text, QColor back); // an invalid back colour is transparent
    void setFont(const QFont& font);
    // The box follows the caption, sized to one line of text. Top stays; Left
    // stays for left-aligned text, the right edge for right-aligned text.
    void setAutoSize(bool on);
    // Stands on a figure whose outline is this many pixels wide at the label's left and right
    // (a wall): the box leaves the outline showing, and the caption keeps a pixel clear of it.
    void setSideEdge(int pixels);
    int sideEdge() const { return sideEdge_; }
    const QFont& font() const { return font_; }
    // The font the caption is drawn in, after shrinking to fit, at a screen's scale (device
    // pixels for a layout pixel; a size that only just fits may differ from scale to scale).
    QFont fittedFont(qreal scale = 1) const;
    // Where the caption's ink lies in its form's layout, in layout pixels, at a scale.
    QRectF inkRect(qreal scale = 1) const;
    // Whether the ink lies whole in the room the box gives it at a scale: false for a caption
    // too long even at the smallest size, which is cut off.
    bool fits(qreal scale = 1) const;

    void paint(QPainter& painter) const override;

private:
    // The caption laid out in the font it is drawn in at a scale, and where it
    // goes in the box.
    struct Fit {
        QSizeF box;
        qreal scale = 0;
        QFont font;
        std::unique_ptr<QTextLayout> layout;
        QPointF offset;
        QRectF ink;  // relative to the box, before the offset
        QRectF room; // the part of the box the ink may take
    };

    const Fit& fit(qreal scale) const;
    void fitBoxToText();
    void refit();

    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor text_ = Qt::black;
    QColor back_;
    QFont font_;
    bool autoSize_ = false;
    int sideEdge_ = 0;
    mutable Fit fit_;
};

} // namespace platform

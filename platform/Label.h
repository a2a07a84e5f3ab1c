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
    const QFont& font() const { return font_; }
    // The font the caption is drawn in, after shrinking to fit (at 100 %; a size
    // that only just fits may differ at other scales).
    QFont fittedFont() const;
    // Where the caption's ink lies in its form's layout, in layout pixels (at 100 %).
    QRectF inkRect() const;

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
        QRectF ink; // relative to the box, before the offset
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
    mutable Fit fit_;
};

} // namespace platform

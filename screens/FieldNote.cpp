// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldNote.h"

#include "platform/Fonts.h"
#include "platform/Form.h"

FieldNote::FieldNote()
{
    // Centred across the field like "Paused", halfway between it and the bottom paddle.
    label_.move(1215, 2400, 2400, 375);
    label_.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label_.setFont(platform::fontOf(QStringLiteral("MS Sans Serif"), 12));
    label_.setVisible(false);

    timer_.setEnabled(false);
    timer_.setInterval(showMs);
    timer_.setHandler([this] {
        timer_.setEnabled(false);
        label_.setVisible(false);
    });
}

void FieldNote::addTo(platform::Form& field)
{
    field.addControl(label_);
    field.addControl(notice_);
}

void FieldNote::setColours(QColor text, QColor back)
{
    label_.setColours(text, back);
}

void FieldNote::show(const QString& text)
{
    label_.setCaption(text);
    label_.setVisible(true);
    notice_.announce(text);
    timer_.setEnabled(false); // a full period from now
    timer_.setEnabled(true);
}

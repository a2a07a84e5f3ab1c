// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Twips.h"

#include <QLabel>

namespace platform {

namespace {

// Two lines of the window's font, with a little room round them.
constexpr double noteStrip = 450;
constexpr double noteMargin = 120;

} // namespace

void Form::setNote(const QString& text)
{
    if (text.isEmpty() && !note_)
        return;
    if (!note_) {
        note_ = new QLabel(this);
        note_->setWordWrap(true);
        note_->setAlignment(Qt::AlignCenter);
        // Readable on the window's own background, dark or light.
        QPalette pal = note_->palette();
        pal.setColor(QPalette::WindowText,
                     palette().color(QPalette::Window).lightness() < 128 ? Qt::white : Qt::black);
        note_->setPalette(pal);
    }
    const double strip = text.isEmpty() ? 0 : noteStrip;
    note_->setText(text);
    note_->setAccessibleName(text);
    note_->setVisible(!text.isEmpty());
    if (strip == noteHeight_)
        return;
    height_ += strip - noteHeight_;
    noteHeight_ = strip;
    if (fullScreen_)
        setView(fitted(layoutSize(), size()));
    else
        followZoom();
}

QString Form::note() const
{
    return note_ && note_->isVisibleTo(this) ? note_->text() : QString();
}

void Form::placeNote()
{
    if (!note_ || noteHeight_ == 0)
        return;
    const double top = height_ - noteHeight_;
    note_->setGeometry(toWindow(toPixels(noteMargin, top, width_ - 2 * noteMargin, noteHeight_)));
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaitingNote.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace net {

WaitingNote::WaitingNote(QWidget* field)
    : QFrame(field)
    , text_(new QLabel(tr("Waiting for the other player..."), this))
    , leave_(new QPushButton(tr("Leave"), this))
{
    // Qt stylesheets write a namespaced class name with "--" in place of "::".
    setStyleSheet(QStringLiteral("net--WaitingNote { background: black; }"
                                 "QLabel { color: white; padding: 4px 6px; }"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // The paddle keys stay the field's: Leave is for the mouse, Esc for the keys.
    leave_->setFocusPolicy(Qt::NoFocus);
    // Leave stays hidden until showOn asks for a leavable note.
    leave_->hide();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(text_);
    row->addWidget(leave_);
    connect(leave_, &QPushButton::clicked, this, [this] {
        if (onLeave)
            onLeave();
    });
    hide();
}

void WaitingNote::showOn(bool shown, bool leavable)
{
    if (shown) {
        leave_->setVisible(leavable);
        // The font is taken from the field on each showing, so the note follows the field's
        // current text size.
        setFont(parentWidget()->font());
        // Placed after the font change, so adjustSize measures with the new font.
        place();
        raise();
    }
    setVisible(shown);
}

bool WaitingNote::isLeavable() const
{
    return isVisible() && leave_->isVisible();
}

void WaitingNote::place()
{
    adjustSize();
    const QWidget* field = parentWidget();
    // Centred across the field, with the note's middle three quarters of the way down: on a 640 by
    // 480 field a 200 by 30 note goes to (220, 345).
    move((field->width() - width()) / 2, field->height() * 3 / 4 - height() / 2);
}

} // namespace net

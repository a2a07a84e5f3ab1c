// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LightControl.h"

#include <QString>

namespace platform {

// Words for a screen reader only: nothing on the screen. Each announcement
// shows it afresh in its window's accessible tree as a notification, which
// readers speak as it appears.
class Notice : public LightControl {
public:
    Notice();

    const QString& text() const { return accessibleName(); }
    void announce(const QString& text);

    QRect paintArea() const override { return {}; }
    void paint(QPainter&) const override {}
    bool contains(QPointF) const override { return false; }
};

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

namespace platform {

// A frame as classic dialogs draw it: an etched border round the whole box, its top edge
// running through the middle of the caption, which interrupts it near the left. Qt's styles put
// the caption above the border instead, which pushes the border down into the controls laid out
// inside. Still a group box, so that assistive tools see the grouping and its name.
class Frame : public QGroupBox {
public:
    Frame(const QString& caption, QWidget* parent);

    // Pixels of the window in a pixel of its layout (the zoom): the border's width and the
    // caption's gap follow it.
    void setScale(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale_ = 1;
};

} // namespace platform

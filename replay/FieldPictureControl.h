// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldPicture.h"

#include "platform/LightControl.h"

// A picture of the field as a control of a window: drawn at the window's
// zoom exactly as the playfield draws itself.
class FieldPictureControl : public platform::LightControl {
public:
    explicit FieldPictureControl(const FieldPicture& picture)
        : picture_(picture)
    {
    }
    // The picture changed.
    void update() { changed(); }
    void paint(QPainter& painter) const override;

private:
    const FieldPicture& picture_;
};

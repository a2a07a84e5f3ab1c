// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LightControl.h"

#include "Form.h"
#include "FormAccessible.h"
#include "Twips.h"

namespace platform {

LightControl::~LightControl()
{
    // A control destroyed while still on a form is first removed from it.
    if (form_)
        form_->removeControl(*this);
}

void LightControl::setLeft(double twips)
{
    // The setters mark the control only when the value differs, so setting the same value again
    // asks for no repaint.
    if (twips != left_) {
        left_ = twips;
        changed();
    }
}

void LightControl::setTop(double twips)
{
    if (twips != top_) {
        top_ = twips;
        changed();
    }
}

void LightControl::setWidth(double twips)
{
    if (twips != width_) {
        width_ = twips;
        changed();
    }
}

void LightControl::setHeight(double twips)
{
    if (twips != height_) {
        height_ = twips;
        changed();
    }
}

void LightControl::move(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // All four are set and the control is marked once, even if nothing changed.
    changed();
}

void LightControl::setVisible(bool visible)
{
    if (visible != visible_) {
        visible_ = visible;
        changed();
        if (accessibleId_) // only what a screen reader has seen
            accessibleVisibilityChanged(*this);
    }
}

// Whole pixels grown by one on each side: a box at 10,10 of 20 by 5 gives 9,9 of 22 by 7.
QRect LightControl::paintArea() const
{
    // One pixel around for antialiased edges.
    return toWholePixels(left_, top_, width_, height_).adjusted(-1, -1, 1, 1);
}

bool LightControl::contains(QPointF pixel) const
{
    return toPixels(left_, top_, width_, height_).contains(pixel);
}

void LightControl::changed()
{
    // dirty_ keeps a control from being handed to its form twice before it is painted; a control
    // on no form is never marked.
    if (form_ && !dirty_) {
        dirty_ = true;
        form_->markDirty(*this);
    }
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRectF>

namespace platform {

// Layouts are in twips; 15 twips make one pixel of the layout. Each window
// draws its layout at a scale (the zoom, or the fit of full screen: see
// Form::View), and Qt's high-dpi scaling maps the window's logical pixels to
// the screen.
inline constexpr double twipsPerPixel = 15.0;

inline constexpr double toPixels(double twips)
{
    return twips / twipsPerPixel;
}

inline QRectF toPixels(double left, double top, double width, double height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

inline QRect toWholePixels(double left, double top, double width, double height)
{
    return toPixels(left, top, width, height).toAlignedRect();
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include <cmath>

namespace platform {

void registerFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
}

QFont fontOf(const QString& family, double points, bool bold)
{
    QFont font(family);
    // At 96 dpi a point is 96/72 of a pixel, so the default 8.25 points gives exactly 11 pixels;
    // other sizes round to the nearest pixel.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont defaultFont()
{
    return fontOf(QStringLiteral("MS Sans Serif"), 8.25);
}

QFont scaledFont(const QFont& font, double scale)
{
    QFont scaled = font;
    // Reads pixelSize, so the font must be sized in pixels as fontOf makes it. At a scale of 1.5,
    // 11 pixels becomes 16.5, which lround makes 17.
    scaled.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    return scaled;
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The window fonts are Windows fonts; map them to metric-compatible free ones.
void registerFontSubstitutions();

// A font of the given point size at 96 dpi, sized in pixels so text keeps its
// place in the twip layout on every screen.
QFont fontOf(const QString& family, double points, bool bold = false);

// The default font of windows and controls.
QFont defaultFont();

// A font `scale` times the size (for the zoom), to the nearest whole pixel.
QFont scaledFont(const QFont& font, double scale);

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSizeF>

#include <vector>

namespace options {

// The client size of every window the game may show, in twips: the zoom offers only the steps
// at which all of them fit the screen, also those of windows not made yet.
std::vector<QSizeF> windowSizes();

} // namespace options

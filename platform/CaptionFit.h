// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

namespace platform {

class Form;

// A caption that does not fit its control at the control's own font: the
// layer drew it smaller (labels, check boxes) or Qt would cut it (buttons,
// frames, lists, and labels too long even at the smallest size).
struct Overflow {
    QString control; // object name or class, for a message
    QString caption;
};

// Every caption of a window's visible controls that does not fit, at the
// window's present zoom or full screen.
std::vector<Overflow> overflowingCaptions(const Form& window);

} // namespace platform

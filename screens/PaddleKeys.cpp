// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaddleKeys.h"

#include "platform/KeyCodes.h"

// Chooses by key code alone and ignores the scan code, so these keys follow the current keyboard
// layout.
std::optional<PaddleIntent> standardPaddleKey(const KeyStroke& key)
{
    switch (key.keyCode) {
    case platform::vbKeyLeft:
        return PaddleIntent{1, PaddleDirection::Left};
    case platform::vbKeyRight:
        return PaddleIntent{1, PaddleDirection::Right};
    case platform::vbKeyA:
        return PaddleIntent{2, PaddleDirection::Left};
    case platform::vbKeyS:
        return PaddleIntent{2, PaddleDirection::Right};
    // Any other key stands for no paddle intent.
    default:
        return std::nullopt;
    }
}

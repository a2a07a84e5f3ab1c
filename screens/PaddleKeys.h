// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PaddleDirection.h"

#include <QtGlobal>
#include <functional>
#include <optional>

// A key as the playfield hears it: its code in the current keyboard layout,
// and the physical key (the window system's scan code, 0 where it gives none).
struct KeyStroke {
    int keyCode;
    quint32 scanCode = 0;
};

// Which paddle intent a key stands for on the playfield, if any.
using PaddleKeyMap = std::function<std::optional<PaddleIntent>(const KeyStroke& key)>;

// Left and Right for player 1, A and S for player 2, by key code.
std::optional<PaddleIntent> standardPaddleKey(const KeyStroke& key);

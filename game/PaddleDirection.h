// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What any driver of a paddle (keys, a pad, the computer, the network peer)
// may ask of it: to start moving one way, or to stop.
enum class PaddleDirection { Left, Right };

struct PaddleIntent {
    int player; // 1 top paddle, 2 bottom paddle
    PaddleDirection direction;
};

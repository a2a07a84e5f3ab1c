// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventLog.h"
#include "SinkRecorder.h"

#include <cstdint>
#include <vector>

namespace bench {

// Sound onsets in a recording, on the monotonic clock (ns): a 5 ms window above
// the threshold and at least twice as loud as the window 10 ms before it (a new
// sound over a fading one), with the three windows after it above the threshold
// too (a click of a few ms is no sound).
std::vector<std::int64_t> soundOnsets(const Recording& recording);

// From each wall hit to the onset of its sound, ms. Only wall hits with no other
// event that sounds within isolationMs before or after count (the wall hits of one
// tick are one sound), so the first onset after such a hit is its own.
std::vector<double> wallHitLatencies(const std::vector<EventLog::Entry>& events,
                                     const std::vector<std::int64_t>& onsets);

inline constexpr int isolationMs = 150;

} // namespace bench

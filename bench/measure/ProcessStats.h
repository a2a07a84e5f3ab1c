// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace bench {

// Nanoseconds on CLOCK_MONOTONIC: one time line for every process on the machine.
std::int64_t monotonicNs();

// CPU time of the whole process (every thread), nanoseconds.
std::int64_t processCpuNs();

// The largest resident set the process has had, KiB.
long peakRssKiB();

// A point in time and the process's CPU time then; the difference of two is a load.
struct Mark {
    std::int64_t wallNs = 0;
    std::int64_t cpuNs = 0;

    static Mark now() { return {monotonicNs(), processCpuNs()}; }
};

// CPU used between two marks, in per cent of one core.
double cpuPercent(const Mark& from, const Mark& to);

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessStats.h"

#include <sys/resource.h>
#include <time.h>

namespace bench {

namespace {

std::int64_t nsOf(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    // Whole seconds scaled to nanoseconds plus the nanosecond part: 2 s and 5 ns give 2000000005.
    return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

std::int64_t monotonicNs()
{
    return nsOf(CLOCK_MONOTONIC);
}

std::int64_t processCpuNs()
{
    return nsOf(CLOCK_PROCESS_CPUTIME_ID);
}

long peakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux, ru_maxrss is already in KiB.
    return usage.ru_maxrss;
}

double cpuPercent(const Mark& from, const Mark& to)
{
    const std::int64_t wall = to.wallNs - from.wallNs;
    // 50 ms of CPU over 100 ms of wall gives 50; two busy threads can push it past 100, and a zero
    // or backward interval gives 0.
    return wall > 0 ? 100.0 * double(to.cpuNs - from.cpuNs) / double(wall) : 0.0;
}

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundLatency.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

constexpr int windowMs = 5;
// RMS of a window that counts as sound: the null sink's silence is exact zero,
// and the quietest effect at the default volume is far above it.
constexpr double threshold = 100;
// The null sink renders up to one block (10 ms here) ahead of its clock, and the
// recording's placement is good to parec's delivery: an onset may seem that early.
constexpr std::int64_t earlyNs = 25'000'000;

} // namespace

std::vector<std::int64_t> soundOnsets(const Recording& recording)
{
    const std::size_t per = std::size_t(recording.rate) * windowMs / 1000;
    std::vector<double> rms;
    for (std::size_t at = 0; per > 0 && at + per <= recording.samples.size(); at += per) {
        double sum = 0;
        for (std::size_t i = at; i < at + per; ++i)
            sum += double(recording.samples[i]) * recording.samples[i];
        rms.push_back(std::sqrt(sum / double(per)));
    }
    std::vector<std::int64_t> onsets;
    for (std::size_t i = 2; i + 3 < rms.size(); ++i) {
        if (rms[i] > threshold && rms[i] > 2 * rms[i - 2] && rms[i + 1] > threshold &&
            rms[i + 2] > threshold && rms[i + 3] > threshold)
            onsets.push_back(recording.firstSampleNs + std::int64_t(i) * windowMs * 1'000'000);
    }
    return onsets;
}

std::vector<double> wallHitLatencies(const std::vector<EventLog::Entry>& events,
                                     const std::vector<std::int64_t>& onsets)
{
    const std::int64_t isolation = std::int64_t(isolationMs) * 1'000'000;
    // Events of one tick are told within a fraction of a millisecond.
    const std::int64_t sameTick = 1'000'000;
    std::vector<double> latencies;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventLog::Entry& hit = events[i];
        if (hit.kind != GameEventKind::WallHit)
            continue;
        if (i > 0 && events[i - 1].kind == GameEventKind::WallHit &&
            hit.ns - events[i - 1].ns < sameTick)
            continue; // the tick's first wall hit stands for it
        // The events are in the order told, so in time: only the neighbours matter. Before
        // this first wall hit of its tick, nothing may sound; after it, only the same tick's
        // other wall hits.
        bool alone = i == 0 || hit.ns - events[i - 1].ns > isolation;
        for (std::size_t j = i + 1;
             alone && j < events.size() && events[j].ns - hit.ns <= isolation; ++j)
            alone = events[j].kind == GameEventKind::WallHit && events[j].ns - hit.ns < sameTick;
        if (!alone)
            continue;
        const auto onset = std::lower_bound(onsets.begin(), onsets.end(), hit.ns - earlyNs);
        if (onset != onsets.end() && *onset <= hit.ns + isolation)
            latencies.push_back(double(*onset - hit.ns) / 1e6);
    }
    return latencies;
}

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TickLog.h"

#include "ProcessStats.h"

#include <algorithm>
#include <cmath>

namespace bench {

void TickLog::record()
{
    // Past the reserve a push would allocate inside the tick: drop the tick instead.
    if (times_.size() < times_.capacity())
        times_.push_back(monotonicNs());
}

TickLog::Periods TickLog::periods() const
{
    if (times_.size() < 2)
        return {};
    std::vector<double> gaps;
    gaps.reserve(times_.size() - 1);
    for (std::size_t i = 1; i < times_.size(); ++i)
        gaps.push_back(double(times_[i] - times_[i - 1]) / 1e6);
    std::sort(gaps.begin(), gaps.end());
    // Nearest rank: the smallest gap that at least p of all gaps do not exceed.
    const auto rank = [&](double p) {
        const auto n = std::size_t(std::ceil(p * double(gaps.size())));
        return gaps[std::clamp<std::size_t>(n, 1, gaps.size()) - 1];
    };
    return {gaps.size(), rank(0.5), rank(0.99), gaps.back()};
}

} // namespace bench

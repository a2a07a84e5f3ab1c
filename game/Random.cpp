// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

#include <algorithm>

void Random::seed(std::uint64_t seed)
{
    // Mixed once, so that nearby seeds do not start on nearby states.
    scriptNext_ = scriptEnd_ = 0;
    state_ = seed * 0x9e3779b97f4a7c15ull + 0x853c49e6748fea9bull;
    next();
}

double Random::next()
{
    if (scriptNext_ < scriptEnd_)
        return scripted_[scriptNext_++];
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return double(state_ >> 11) * 0x1.0p-53; // 53 bits: never 1.0
}

void Random::script(std::span<const double> values)
{
    const std::size_t count = std::min(values.size(), scriptLength);
    std::copy_n(values.begin(), count, scripted_.begin());
    scriptNext_ = 0;
    scriptEnd_ = std::uint8_t(count);
}

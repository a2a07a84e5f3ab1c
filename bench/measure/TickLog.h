// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bench {

// When each tick of a periodic timer began, kept in memory reserved up front so
// that recording costs one clock read.
class TickLog {
public:
    explicit TickLog(std::size_t capacity) { times_.reserve(capacity); }

    void record();
    void clear() { times_.clear(); }
    std::size_t size() const { return times_.size(); }

    // The gaps between consecutive ticks, milliseconds.
    struct Periods {
        std::size_t count = 0;
        double median = 0, p99 = 0, max = 0;
    };
    Periods periods() const;

private:
    std::vector<std::int64_t> times_; // monotonic ns
};

} // namespace bench

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

// The match's random source: part of the match's state, so that a copy of
// the match draws the same values as the original. A 64-bit linear
// congruential generator (Knuth's MMIX constants) is small enough to copy at
// every snapshot; only its high bits are used.
class Random {
public:
    // The same seed gives the same sequence.
    void seed(std::uint64_t seed);
    // A value in [0, 1).
    double next();

    // Tests: these values come first, in order (at most `scriptLength`).
    static constexpr std::size_t scriptLength = 8;
    void script(std::span<const double> values);
    void script(std::initializer_list<double> values) { script({values.begin(), values.size()}); }
    std::size_t scriptedLeft() const { return scriptEnd_ - scriptNext_; }

    std::uint64_t state() const { return state_; }

    bool operator==(const Random&) const = default;

    // Every field by reference (const or not), in a fixed order.
    template <class Self, class Visit> static void walk(Self& random, Visit&& visit)
    {
        visit(random.state_);
        for (auto& value : random.scripted_)
            visit(value);
        visit(random.scriptNext_);
        visit(random.scriptEnd_);
    }

private:
    std::uint64_t state_ = 0x853c49e6748fea9bull;
    std::array<double, scriptLength> scripted_{};
    std::uint8_t scriptNext_ = 0;
    std::uint8_t scriptEnd_ = 0;
};

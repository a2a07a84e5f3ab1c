// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RuntimeError.h"

#include <array>

namespace platform {

// An array with fixed bounds Lo..Hi, indexed as arr(i). An index outside the
// bounds is a run-time error rather than undefined behaviour.
template <class T, int Lo, int Hi> class FixedArray {
    static_assert(Lo <= Hi);

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;

    T& operator()(int i) { return items_[offset(i)]; }
    const T& operator()(int i) const { return items_[offset(i)]; }

    bool operator==(const FixedArray&) const = default;

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t offset(int i)
    {
        if (i < Lo || i > Hi)
            throw RuntimeError(RuntimeError::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - Lo);
    }

    std::array<T, Hi - Lo + 1> items_{};
};

} // namespace platform

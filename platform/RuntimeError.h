// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// A run-time error of the toolkit: a failed conversion, a value out of range.
// Game paths never raise one; the Custom Rules dialog catches and reports them.
class RuntimeError : public std::runtime_error {
public:
    enum Code {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        InvalidPropertyValue = 380
    };

    explicit RuntimeError(Code code);

    Code code() const { return code_; }
    QString description() const { return QString::fromLatin1(what()); }

private:
    Code code_;
};

} // namespace platform

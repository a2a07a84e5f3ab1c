// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RuntimeError.h"

namespace platform {

namespace {
// Gives each named code its message; a value outside the four codes falls past the switch to the
// generic text.
const char* describe(RuntimeError::Code code)
{
    switch (code) {
    case RuntimeError::Overflow:
        return "Overflow";
    case RuntimeError::SubscriptOutOfRange:
        return "Subscript out of range";
    case RuntimeError::TypeMismatch:
        return "Type mismatch";
    case RuntimeError::InvalidPropertyValue:
        return "Invalid property value";
    }
    // Reached only by a Code holding some other number.
    return "Run-time error";
}
} // namespace

// The message is fixed here, so what() and description() agree.
RuntimeError::RuntimeError(Code code)
    : std::runtime_error(describe(code))
    , code_(code)
{
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Convert.h"

#include "RuntimeError.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Rounds to the nearest integer and raises Overflow unless the result fits Int. The test is
// written as a negated range check so that NaN, which fails both comparisons, also raises
// Overflow. For example, 2.5 gives 2 and -3.5 gives -4, while 32767.5 rounds to 32768 and
// overflows a 16-bit Int.
template <class Int> Int roundChecked(double value)
{
    const double rounded = std::nearbyint(value); // the default mode rounds halves to even
    if (!(rounded >= double(std::numeric_limits<Int>::min()) &&
          rounded <= double(std::numeric_limits<Int>::max())))
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<Int>(rounded);
}

} // namespace

double toReal(const QString& text)
{
    // Compiled once. "1.", ".5" and " -2e3 " match; "", ".", "1e" and "1,5" do not, and raise
    // TypeMismatch.
    static const QRegularExpression number(
        QStringLiteral(R"(^ *([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?) *$)"));
    const auto match = number.match(text);
    if (!match.hasMatch())
        throw RuntimeError(RuntimeError::TypeMismatch);
    // Qt's C-locale parser: '.' is the decimal point whatever the user's locale.
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    // Text that matches but is too large, such as "1e400", parses to infinity and raises Overflow
    // rather than TypeMismatch.
    if (!ok || !std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

std::int16_t toInteger(const QString& text)
{
    return roundToInteger(toReal(text));
}

std::int16_t roundToInteger(double value)
{
    return roundChecked<std::int16_t>(value);
}

std::int32_t roundToLong(double value)
{
    return roundChecked<std::int32_t>(value);
}

} // namespace platform

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>

namespace platform {

// Text-to-number conversion as the text boxes need it: surrounding spaces, a
// sign, a decimal point and an exponent are accepted; anything else, empty
// text included, raises RuntimeError (TypeMismatch). Independent of locale.
double toReal(const QString& text);

// toReal, then rounded to the nearest integer with halves to even; a result
// outside -32768..32767 raises RuntimeError (Overflow).
std::int16_t toInteger(const QString& text);

// Rounds half to even into 16 or 32 bits; out of range raises Overflow.
std::int16_t roundToInteger(double value);
std::int32_t roundToLong(double value);

} // namespace platform

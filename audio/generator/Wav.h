// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synth.h"

#include <string>

namespace synth {

// Writes 16-bit PCM mono at sampleRate. Samples are in [-1, 1].
bool writeWav(const std::string& path, const Samples& samples);

} // namespace synth

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synth.h"
#include "audio/Sounds.h"

namespace synth {

// The finished sound, normalized to its level.
Samples render(audio::Sound sound);

} // namespace synth

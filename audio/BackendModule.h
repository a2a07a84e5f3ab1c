// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Backend.h"

#include <QString>
#include <memory>

namespace audio {

// Where the sound module is looked for: $VB_SOUND_MODULE when set (tests),
// else lib/vurod-bopple/ beside the program's own folder (/usr/bin and
// /usr/games both find /usr/lib/vurod-bopple; a build tree's programs find
// its lib/vurod-bopple).
QString backendModulePath();

// A backend from the sound module; null, with one line on stderr, when the
// module is missing or broken. From then on Qt Multimedia's own complaints
// (no server, no device) are kept off stderr: the caller says it once.
std::unique_ptr<Backend> loadBackendModule();

} // namespace audio

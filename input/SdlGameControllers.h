// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SdlLibrary.h"

#include <QString>
#include <vector>

// SDL's game controller subsystem, opened on first use and never at start-up:
// no video, no audio, no signal handlers, no thread, nothing that touches the
// windows. It moves only when polled.
namespace input::sdl {

// Opens the subsystem the first time and gives SDL's functions; none when
// SDL cannot open it (said once on stderr), and then there are no pads.
const Library* gameControllers();

// The pads plugged in now, in SDL's order, each as its device index and its
// identity: the model's GUID in hex, stable across runs, with "#2", "#3"...
// for a second and third pad of the same model. Joysticks SDL cannot read as
// game controllers are left out.
struct Device {
    int index;
    QString id;
};
std::vector<Device> devices();

} // namespace input::sdl

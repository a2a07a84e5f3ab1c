// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SDL.h>

// SDL, loaded when a pad is first looked for, not linked: linking it would load
// its audio, video and codec libraries into every start of the game, pads or
// not. The declarations come from SDL's headers; the functions from the
// library installed on this system, if there is one.
namespace input::sdl {

// The functions of SDL this program calls.
#define VB_SDL_FUNCTIONS(X)                                                                        \
    X(SetHint)                                                                                     \
    X(InitSubSystem)                                                                               \
    X(WasInit)                                                                                     \
    X(Quit)                                                                                        \
    X(GetError)                                                                                    \
    X(NumJoysticks)                                                                                \
    X(IsGameController)                                                                            \
    X(JoystickEventState)                                                                          \
    X(JoystickGetDeviceGUID)                                                                       \
    X(JoystickGetGUIDString)                                                                       \
    X(JoystickGetDeviceInstanceID)                                                                 \
    X(JoystickInstanceID)                                                                          \
    X(GameControllerEventState)                                                                    \
    X(GameControllerUpdate)                                                                        \
    X(GameControllerOpen)                                                                          \
    X(GameControllerClose)                                                                         \
    X(GameControllerGetAttached)                                                                   \
    X(GameControllerGetJoystick)                                                                   \
    X(GameControllerGetAxis)                                                                       \
    X(GameControllerGetButton)                                                                     \
    X(GameControllerNameForIndex)

struct Library {
#define VB_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    VB_SDL_FUNCTIONS(VB_SDL_MEMBER)
#undef VB_SDL_MEMBER
};

// SDL's functions, loaded on the first call; none when SDL 2 is not
// installed or lacks one of them (said once on stderr).
const Library* library();

} // namespace input::sdl

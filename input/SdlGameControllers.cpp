// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SdlGameControllers.h"

#include <QtGlobal>

#include "SdlLibrary.h"

#include <cstdlib>

namespace input::sdl {

const Library* gameControllers()
{
    static const Library* const sdl = []() -> const Library* {
        const Library* sdl = library();
        if (!sdl)
            return nullptr;
        // SDL is a guest here: Qt owns the signals, the windows and the event
        // loop. Joysticks move only when polled, and keep no event queue that
        // nobody reads.
        sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl->SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        if (sdl->InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            qWarning("Gamepads are off: SDL cannot open them (%s)", sdl->GetError());
            return nullptr;
        }
        sdl->JoystickEventState(SDL_IGNORE);
        sdl->GameControllerEventState(SDL_IGNORE);
        std::atexit([] { library()->Quit(); });
        return sdl;
    }();
    return sdl && sdl->WasInit(SDL_INIT_GAMECONTROLLER) ? sdl : nullptr;
}

std::vector<Device> devices()
{
    std::vector<Device> found;
    const Library* sdl = gameControllers();
    if (!sdl)
        return found;
    const int count = sdl->NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!sdl->IsGameController(i))
            continue;
        char guid[33];
        sdl->JoystickGetGUIDString(sdl->JoystickGetDeviceGUID(i), guid, sizeof guid);
        QString id = QString::fromLatin1(guid);
        int same = 1;
        for (const Device& before : found)
            same += before.id.section(u'#', 0, 0) == id;
        if (same > 1)
            id += u'#' + QString::number(same);
        found.push_back({i, id});
    }
    return found;
}

} // namespace input::sdl

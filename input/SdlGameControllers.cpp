#include "SdlGameControllers.h"

#include <QtGlobal>

#include <SDL.h>

#include <cstdlib>

namespace input::sdl {

bool gameControllers()
{
    static const bool open = [] {
        // SDL is a guest here: Qt owns the signals, the windows and the event
        // loop. Joysticks move only when polled, and keep no event queue that
        // nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            qWarning("Gamepads are off: SDL cannot open them (%s)", SDL_GetError());
            return false;
        }
        SDL_JoystickEventState(SDL_IGNORE);
        SDL_GameControllerEventState(SDL_IGNORE);
        std::atexit(SDL_Quit);
        return true;
    }();
    return open && SDL_WasInit(SDL_INIT_GAMECONTROLLER);
}

std::vector<Device> devices()
{
    std::vector<Device> found;
    if (!gameControllers())
        return found;
    const int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        if (!SDL_IsGameController(i))
            continue;
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(i), guid, sizeof guid);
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

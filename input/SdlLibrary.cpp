// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SdlLibrary.h"

#include <QLibrary>
#include <QtGlobal>

namespace input::sdl {

const Library* library()
{
    // Runs once, on the first call; its answer, the table or null, serves every later call, so a
    // failed load is never retried and its warning prints once.
    static const Library* const loaded = []() -> const Library* {
        // Never unloaded: SDL's exit handler runs after main() returns.
        static QLibrary file(QStringLiteral("SDL2-2.0"), 0);
        static Library functions;
        if (!file.load()) {
            qWarning("Gamepads are off: %s", qPrintable(file.errorString()));
            return nullptr;
        }
        bool complete = true;
// Each listed name is looked up as "SDL_" plus the name, SetHint from SDL_SetHint; one missing
// symbol voids the whole table, since callers call its members unchecked.
#define VB_SDL_RESOLVE(name)                                                                       \
    functions.name = reinterpret_cast<decltype(functions.name)>(file.resolve("SDL_" #name));       \
    complete = complete && functions.name;
        VB_SDL_FUNCTIONS(VB_SDL_RESOLVE)
#undef VB_SDL_RESOLVE
        if (!complete) {
            qWarning("Gamepads are off: %s is not a complete SDL 2", qPrintable(file.fileName()));
            return nullptr;
        }
        return &functions;
    }();
    return loaded;
}

} // namespace input::sdl

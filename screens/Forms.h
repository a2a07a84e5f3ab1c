// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Form;
}

class About;
class Form1;
class HowToPlay;
class MainScreen;
class PingBopple;
class StartingScreen;
class WinForm;

// Every window exists once, is created and loaded on first use, and lives
// until the program ends. Code reaches a window through its accessor.
namespace Forms {

PingBopple& pingBopple();
WinForm& winForm();
MainScreen& mainScreen();
Form1& form1();
StartingScreen& startingScreen();
HowToPlay& howToPlay();
About& about();

// A window of an addition (the Options window, ...), kept here beside the
// seven so that it lives, lists and unloads with them. The addition's own
// accessor calls this; `make` runs on first use only.
platform::Form& addedWindow(const char* name,
                            const std::function<std::unique_ptr<platform::Form>()>& make);

// The windows created so far, each named after its class.
std::vector<platform::Form*> loadedWindows();

// A window of a class if it has been made; never makes one.
template <class Window> Window* loadedWindow()
{
    for (platform::Form* form : loadedWindows())
        if (auto* window = dynamic_cast<Window*>(form))
            return window;
    return nullptr;
}

// Tests: destroys every window, so the next use creates it afresh.
void unloadAll();

} // namespace Forms

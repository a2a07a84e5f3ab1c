#pragma once

#include <vector>

namespace platform {
class Form;
}

class About;
class Form1;
class HowToPlay;
class MainScreen;
class Options;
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
Options& options();

// The windows created so far, each named after its class.
std::vector<platform::Form*> loadedWindows();

// Tests: destroys every window, so the next use creates it afresh.
void unloadAll();

} // namespace Forms

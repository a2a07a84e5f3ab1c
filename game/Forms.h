#pragma once

class PingBopple;
class WinForm;

// Every window exists once, is created and loaded on first use, and lives
// until the program ends. Code reaches a window through its accessor.
namespace Forms {

PingBopple& pingBopple();
WinForm& winForm();

// Tests: destroys every window, so the next use creates it afresh.
void unloadAll();

} // namespace Forms

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Forms.h"

#include "PingBopple.h"
#include "WinForm.h"

#include "screens/About.h"
#include "screens/HowToPlay.h"
#include "screens/StartingScreen.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <map>
#include <memory>
#include <string>

namespace Forms {

namespace {

// Creates the window with make on the first call only, names it after its class, then loads it;
// every later call returns that same object and make never runs again.
template <class F>
F& loaded(
    std::unique_ptr<F>& slot, const char* name,
    const std::function<std::unique_ptr<F>()>& make = [] { return std::make_unique<F>(); })
{
    // An empty slot, including one emptied by unloadAll, is filled afresh; the object name is set
    // before load() runs.
    if (!slot) {
        slot = make();
        slot->setObjectName(QLatin1String(name));
        slot->load();
    }
    return *slot;
}

} // namespace

namespace {

// The windows live until the program ends; at exit no destructor runs for
// them, since Qt may already be gone by then. Tests unload them explicitly.
struct WindowSet {
    std::unique_ptr<PingBopple> pingBopple;
    std::unique_ptr<WinForm> winForm;
    std::unique_ptr<MainScreen> mainScreen;
    std::unique_ptr<Form1> form1;
    std::unique_ptr<StartingScreen> startingScreen;
    std::unique_ptr<HowToPlay> howToPlay;
    std::unique_ptr<About> about;
    // Keyed by the name passed to addedWindow, so the windows in it list in that name's sorted
    // order.
    std::map<std::string, std::unique_ptr<platform::Form>> added;
};

WindowSet& windows()
{
    // Made on the first call and never deleted; being a function-local static, it exists whichever
    // code asks first.
    static auto* all = new WindowSet;
    return *all;
}

} // namespace

PingBopple& pingBopple()
{
    return loaded(windows().pingBopple, "PingBopple");
}

WinForm& winForm()
{
    return loaded(windows().winForm, "WinForm");
}

MainScreen& mainScreen()
{
    return loaded(windows().mainScreen, "MainScreen");
}

Form1& form1()
{
    return loaded(windows().form1, "Form1");
}

StartingScreen& startingScreen()
{
    return loaded(windows().startingScreen, "StartingScreen");
}

HowToPlay& howToPlay()
{
    return loaded(windows().howToPlay, "HowToPlay");
}

About& about()
{
    return loaded(windows().about, "About");
}

platform::Form& addedWindow(const char* name,
                            const std::function<std::unique_ptr<platform::Form>()>& make)
{
    // For a new name, operator[] adds an empty slot that loaded then fills; a name already used
    // returns its existing window, and that call's make is ignored.
    return loaded(windows().added[name], name, make);
}

std::vector<platform::Form*> loadedWindows()
{
    const WindowSet& w = windows();
    std::vector<platform::Form*> windows;
    // The seven fixed windows come first, in this order, then the added ones; slots not yet made
    // are skipped, so listing never creates a window.
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             w.pingBopple.get(), w.winForm.get(), w.mainScreen.get(), w.form1.get(),
             w.startingScreen.get(), w.howToPlay.get(), w.about.get()})
        if (form)
            windows.push_back(form);
    for (const auto& [name, form] : w.added)
        if (form)
            windows.push_back(form.get());
    return windows;
}

void unloadAll()
{
    WindowSet& w = windows();
    // Windows that refer to the playfield go first.
    w.added.clear();
    w.about.reset();
    w.howToPlay.reset();
    w.startingScreen.reset();
    w.form1.reset();
    w.mainScreen.reset();
    w.winForm.reset();
    w.pingBopple.reset();
}

} // namespace Forms

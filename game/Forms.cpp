/*
 * Keeps one of each window in a file-local unique_ptr. The accessor for a window calls loaded,
 * which on first use creates it, names it after its class and loads it; later calls return that
 * same object. loadedWindows lists only the windows created so far. unloadAll destroys them all,
 * so the next accessor call builds and loads a fresh window.
 */
#include "Forms.h"

#include "PingBopple.h"
#include "WinForm.h"

#include "screens/About.h"
#include "screens/HowToPlay.h"
#include "screens/StartingScreen.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <memory>

namespace Forms {

namespace {

// A window is created only while its slot is empty. setObjectName comes before load, so the window
// already has its name while load runs.
template <class F> F& loaded(std::unique_ptr<F>& slot, const char* name)
{
    if (!slot) {
        slot = std::make_unique<F>();
        slot->setObjectName(QLatin1String(name));
        slot->load();
    }
    return *slot;
}

std::unique_ptr<PingBopple> thePingBopple;
std::unique_ptr<WinForm> theWinForm;
std::unique_ptr<MainScreen> theMainScreen;
std::unique_ptr<Form1> theForm1;
std::unique_ptr<StartingScreen> theStartingScreen;
std::unique_ptr<HowToPlay> theHowToPlay;
std::unique_ptr<About> theAbout;

} // namespace

PingBopple& pingBopple()
{
    return loaded(thePingBopple, "PingBopple");
}

WinForm& winForm()
{
    return loaded(theWinForm, "WinForm");
}

MainScreen& mainScreen()
{
    return loaded(theMainScreen, "MainScreen");
}

Form1& form1()
{
    return loaded(theForm1, "Form1");
}

StartingScreen& startingScreen()
{
    return loaded(theStartingScreen, "StartingScreen");
}

HowToPlay& howToPlay()
{
    return loaded(theHowToPlay, "HowToPlay");
}

About& about()
{
    return loaded(theAbout, "About");
}

std::vector<platform::Form*> loadedWindows()
{
    std::vector<platform::Form*> windows;
    // Slots never used are still null and are skipped, so the list follows this fixed order,
    // whatever order the windows were first used in.
    for (platform::Form* form : std::initializer_list<platform::Form*>{
             thePingBopple.get(), theWinForm.get(), theMainScreen.get(), theForm1.get(),
             theStartingScreen.get(), theHowToPlay.get(), theAbout.get()})
        if (form)
            windows.push_back(form);
    return windows;
}

// Each reset leaves its slot null again, so loaded creates and loads a new window the next time
// its accessor is called.
void unloadAll()
{
    // Windows that refer to the playfield go first.
    theAbout.reset();
    theHowToPlay.reset();
    theStartingScreen.reset();
    theForm1.reset();
    theMainScreen.reset();
    theWinForm.reset();
    thePingBopple.reset();
}

} // namespace Forms

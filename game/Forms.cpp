#include "Forms.h"

#include "PingBopple.h"
#include "WinForm.h"

#include <memory>

namespace Forms {

namespace {

template <class F> F& loaded(std::unique_ptr<F>& slot)
{
    if (!slot) {
        slot = std::make_unique<F>();
        slot->load();
    }
    return *slot;
}

std::unique_ptr<PingBopple> thePingBopple;
std::unique_ptr<WinForm> theWinForm;

} // namespace

PingBopple& pingBopple()
{
    return loaded(thePingBopple);
}

WinForm& winForm()
{
    return loaded(theWinForm);
}

void unloadAll()
{
    theWinForm.reset();
    thePingBopple.reset();
}

} // namespace Forms

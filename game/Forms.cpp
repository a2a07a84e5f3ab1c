#include "Forms.h"

#include "PingBopple.h"

#include <memory>

namespace Forms {

namespace {

template <class F> F& loaded(std::unique_ptr<F>& slot) {
    if (!slot) {
        slot = std::make_unique<F>();
        slot->load();
    }
    return *slot;
}

std::unique_ptr<PingBopple> thePingBopple;

} // namespace

PingBopple& pingBopple() {
    return loaded(thePingBopple);
}

void unloadAll() {
    thePingBopple.reset();
}

} // namespace Forms

#include "GameEvents.h"

#include <algorithm>
#include <vector>

namespace GameEvents {

namespace {

std::vector<GameListener*>& listeners()
{
    static std::vector<GameListener*> all;
    return all;
}

} // namespace

void addListener(GameListener* listener)
{
    listeners().push_back(listener);
}

void removeListener(GameListener* listener)
{
    std::erase(listeners(), listener);
}

void tell(const GameEvent& event)
{
    // A copy: a listener may add or remove listeners as it hears.
    const std::vector<GameListener*> now = listeners();
    for (GameListener* listener : now)
        listener->gameEvent(event);
}

} // namespace GameEvents

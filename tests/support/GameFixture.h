#pragma once

#include "game/Module1.h"
#include "platform/ManualClock.h"

#include <vector>

class PingBopple;

// A fresh game for each test: manual clock, scripted random source, captured
// message boxes, a zeroed game record and no windows until first use.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    platform::ManualClock& clock() { return *clock_; }
    GameState& game() { return Module1::Game; }
    PingBopple& field();

    // Puts ball i in play at the given place with the given step.
    void placeBall(int i, double left, double top, int dx, int dy);

private:
    platform::ManualClock* clock_;
};

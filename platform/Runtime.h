// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class ManualClock;

// The services every window relies on: the clock, the random source, message
// boxes, the event pump and program end. The game runs on the real ones; tests
// switch to a manual clock, scripted random values and captured messages.
Clock& clock();

// Network play: `clock` serves every timer in its place until this is called
// again with nullptr. The own clock stays, and the lent one may hand it timers.
void lendClock(Clock* clock);
Clock& ownClock();

// Tests that run two programs in one process (the two ends of a network
// game): a fresh set of these services, and a swap of the set in use with it.
struct RuntimeState;
struct RuntimeStateDeleter {
    void operator()(RuntimeState* state) const;
};
using RuntimeHandle = std::unique_ptr<RuntimeState, RuntimeStateDeleter>;
RuntimeHandle freshRuntime();
void swapRuntime(RuntimeHandle& other);

// The real services: Qt's precise timers, modal message boxes, a real exit.
void useRealRuntime();

// Test services: returns the manual clock now in use. Messages are captured,
// program end is recorded instead of exiting, and the random source is seeded
// with a fixed value until told otherwise.
ManualClock& useTestRuntime();

// Random numbers, uniform in [0, 1).
double Rnd();
void Randomize();                           // seeds from the clock
void Randomize(unsigned int seed);          // a repeatable sequence
void scriptRnd(std::vector<double> values); // tests: these values come first, in order
std::size_t scriptedRndLeft();

// A modal message box with one OK button, titled with the application's name.
void MsgBox(const QString& text);
QStringList takeMessages(); // tests: the texts shown since the last call
// Tests: runs while each message box is open, as the time a player takes to
// read it (a message box is modal, but timers go on under it).
void whileMessageShown(std::function<void()> action);

// Delivers pending events; false once the program has ended, so that a wait
// looping on it can stop.
bool DoEvents();

// Ends the program at once with status 0; no handler runs after it.
void End();
bool hasEnded();

} // namespace platform

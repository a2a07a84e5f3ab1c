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

// The services every window relies on: the clock, message boxes, the event
// pump and program end. The game runs on the real ones; tests switch to a
// manual clock and captured messages.
Clock& clock();

// The real services: Qt's precise timers, modal message boxes, a real exit.
void useRealRuntime();

// Test services: returns the manual clock now in use. Messages are captured,
// and program end is recorded instead of exiting.
ManualClock& useTestRuntime();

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
// Runs at End, before the program goes, for what must not outlive it (a port the router opened
// for this program). Keep it short: the player has asked to leave.
void atEnd(std::function<void()> action);
bool hasEnded();

} // namespace platform

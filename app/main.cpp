// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Access.h"
#include "art/Art.h"
#include "audio/Audio.h"
#include "options/Apply.h"
#include "screens/Forms.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The name titles message boxes. Not set as the display name: Qt would add
    // it to every window title on X11.
    QApplication::setApplicationName(QStringLiteral("Vurod Bopple"));
    QApplication::setWindowIcon(art::programIcon());
    platform::registerFontSubstitutions();
    platform::useRealRuntime();

    // The player's settings come before the first window, which is laid out at
    // their zoom: applying them creates the playfield, the start-up window,
    // whose Load hands over to the start screen.
    options::start();
    a11y::start(); // announcements for screen readers
    const int status = QApplication::exec();
    audio::shutDown();  // the sound stops listening before the playfield goes
    a11y::shutDown();   // and so do the announcements
    Forms::unloadAll(); // windows go before the application object
    return status;
}

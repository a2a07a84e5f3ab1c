// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Access.h"
#include "art/Art.h"
#include "audio/Audio.h"
#include "options/Apply.h"
#include "replay/OpenReplay.h"
#include "screens/Forms.h"
#include "screens/StartingScreen.h"

#include "platform/Fonts.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QCommandLineParser>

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

    // A replay given to watch (the desktop opens .vbreplay files with the game): its window
    // instead of the start screen, which comes back when it closes, or at once with the reason
    // a file cannot be watched.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(QStringLiteral("replay"),
                                    QStringLiteral("A replay to watch (.vbreplay)."));
    arguments.parse(QApplication::arguments());
    if (const QStringList files = arguments.positionalArguments(); !files.isEmpty()) {
        Forms::startingScreen().Hide();
        replay::openFile(files.first(), [] { Forms::startingScreen().Show(); });
    }
    const int status = QApplication::exec();
    audio::shutDown();  // the sound stops listening before the playfield goes
    a11y::shutDown();   // and so do the announcements
    Forms::unloadAll(); // windows go before the application object
    return status;
}

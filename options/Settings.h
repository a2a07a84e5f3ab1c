// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "input/Drivers.h"

#include <QString>

namespace options {

// What the player can set, each member at its default: with these the game is
// the plain game. A new value is one member here and one row in the table of
// Settings.cpp (its key in the file and its decoder).
struct Values {
    int zoom = 100;               // percent, one of platform::zoomSteps
    bool fullScreen = false;      // the playfield goes full screen when a game starts
    bool pauseOnFocusLoss = true; // play pauses when another program takes the keyboard
    input::Players players;       // who drives each paddle, and the players' keys
    bool soundEffects = true;     // the sounds of play
    int soundVolume = 70;         // percent, 0..100
    QString language = {};        // a code of i18n::languages(); empty: the system's
    bool highContrast = false;    // the field's high-contrast colours
    int networkPort = 41414;      // network play: the port to host on and to join, 1..65535
    QString networkHost = {};     // network play: the host last joined, a name or an address
    int networkDelay = 0;         // network play: ticks this player's inputs wait, 0..3

    bool operator==(const Values&) const = default;
};

// The settings file: an INI file in the per-user configuration folder. It is
// read once at start-up and written only when the player changes a value.
// Whatever it holds is checked value by value: a missing, unknown or bad entry
// leaves the default in place, with one warning line naming the file and the
// key, never a dialog.
class Settings {
public:
    // settings.ini in the standard per-user configuration folder.
    static QString standardPath();

    // Reads the file at path; writes nothing, not even a missing folder.
    void load(const QString& path = standardPath());

    const QString& path() const { return path_; }
    const Values& values() const { return values_; }

    // Takes the new values and saves the ones that changed (a value the same
    // as before writes nothing, even where the file's was bad), at once and
    // atomically (QSettings writes a temporary file and renames it over the
    // old one). False, with a warning line, when the file could not be
    // written; the new values hold for this run all the same.
    bool change(const Values& next);

    // Back to the defaults: removes the file. False, with a warning line,
    // when it could not be removed.
    bool reset();

private:
    QString path_;
    Values values_;
};

} // namespace options

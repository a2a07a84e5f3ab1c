// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "options/Settings.h"

#include <QTest>

// Declares options::Values as a Qt meta-type, so QVariant and QFETCH can carry whole settings in
// data-driven tests.
Q_DECLARE_METATYPE(options::Values)

namespace options {
// How QCOMPARE shows settings that differ.
inline char* toString(const Values& v)
{
    const input::Players& p = v.players;
    // QTest::toString returns a newly allocated copy that QCOMPARE frees after printing; the
    // single four-string arg() call fills %4 to %7 in order with both drivers, then both key sets.
    return QTest::toString(
        QStringLiteral("zoom %1, full screen %2, pause on focus loss %3, players \"%4\" \"%5\", "
                       "keys \"%6\" \"%7\", sound %8 at %9 %, language \"%10\", high contrast %11")
            .arg(v.zoom)
            .arg(v.fullScreen)
            .arg(v.pauseOnFocusLoss)
            .arg(input::driverText(p.drivers[0]), input::driverText(p.drivers[1]),
                 input::playerKeysText(p.keys[0]), input::playerKeysText(p.keys[1]))
            .arg(v.soundEffects)
            .arg(v.soundVolume)
            .arg(v.language)
            .arg(v.highContrast));
}
} // namespace options

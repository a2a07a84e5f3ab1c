// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "options/Apply.h"
#include "options/Settings.h"
#include "platform/Zoom.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A settings folder of the test's own: XDG_CONFIG_HOME points into a fresh
// temporary folder and the settings are read from there. The zoom, which
// outlives windows, starts at 100 %, on a screen large enough for every step
// (the offscreen one is 800 x 600).
struct SettingsHome {
    QTemporaryDir dir;

    SettingsHome()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
        options::settings().load();
        platform::setScreenArea(QRect(0, 0, 2560, 1440));
        platform::setZoomPercent(100);
    }
    ~SettingsHome()
    {
        platform::setWindowSizes({});
        platform::setScreenArea(std::nullopt);
    }
    SettingsHome(const SettingsHome&) = delete;
    SettingsHome& operator=(const SettingsHome&) = delete;

    static QString path() { return options::settings().path(); }

    // What the file holds, read as the game reads it.
    static options::Values saved()
    {
        options::Settings fresh;
        fresh.load(path());
        return fresh.values();
    }

    // A file written by hand, dated long ago so that a save shows in its time.
    static void write(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(path()).path());
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.flush();
        QVERIFY(file.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)),
                                 QFileDevice::FileModificationTime));
    }
};

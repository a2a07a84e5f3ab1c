// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the settings file. Whatever bytes it holds, reading it gives each
// value either as the file has it, when that is valid, or its default; prints
// no more warning lines than the reader promises; and writes nothing. What the
// parser takes from it, written out, parses back the same; and a change saved
// over it reads back exactly as the player left it.
#include "options/IniFile.h"
#include "options/Settings.h"
#include "platform/Zoom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

QString path;
int warnings = 0;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "settings: %s\n", what);
    std::abort();
}

void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type == QtWarningMsg)
        ++warnings;
}

// The value the file gives for key when it is exactly one of the texts valid
// for it, else the default.
template <class T>
T expected(const options::ini::Contents& file, const char* key, T fallback,
           std::initializer_list<std::pair<const char*, T>> valid)
{
    const QString text = file.values.value(QLatin1String(key));
    for (const auto& [written, meaning] : valid)
        if (file.values.contains(QLatin1String(key)) && text == QLatin1String(written))
            return meaning;
    return fallback;
}

QByteArray contents()
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSettings keeps files it has parsed and reads one again only when its size
// or time has changed: each version of the file gets a time of its own.
void touch()
{
    static qint64 generation = 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::fromSecsSinceEpoch(++generation),
                          QFileDevice::FileModificationTime))
        fail("cannot set the time of the input file");
}

void put(const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail("cannot write the input file");
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();
    touch();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process
    // In memory where there is such a place: every saved change syncs to disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/vurod-bopple-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/vurod-bopple-fuzz-XXXXXX"));
    if (!dir.isValid())
        fail("no temporary folder");
    path = dir.filePath(QStringLiteral("settings.ini"));
    qInstallMessageHandler(countWarnings);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    put(data, size);
    const QByteArray input = contents();
    const qint64 time = QFileInfo(path).lastModified().toMSecsSinceEpoch();

    warnings = 0;
    options::Settings settings;
    settings.load(path);
    const options::Values loaded = settings.values();
    // Nine values, each player's keys once more when they clash, five
    // unknown keys named and one line for the rest, one for lines that are
    // not settings.
    if (warnings > 9 + 2 + 5 + 1 + 1)
        fail("too many warning lines");
    if (contents() != input || QFileInfo(path).lastModified().toMSecsSinceEpoch() != time)
        fail("reading wrote the file");

    const options::ini::Contents file = options::ini::parse(input.left(options::ini::maxSize));
    if (input.size() <= options::ini::maxSize) {
        options::Values want{
            expected(file, "display/zoom", 100,
                     {{"100", 100}, {"150", 150}, {"200", 200}, {"250", 250}, {"300", 300}}),
            expected(file, "display/fullScreen", false, {{"true", true}, {"false", false}}),
            expected(file, "play/pauseOnFocusLoss", true, {{"true", true}, {"false", false}}),
            loaded.players,
            expected(file, "sound/effects", true, {{"true", true}, {"false", false}}),
            70};
        // The volume: a whole percent as written, 0 to 100.
        const QString volume = file.values.value(QStringLiteral("sound/volume"));
        for (int percent = 0; percent <= 100; ++percent)
            if (volume == QString::number(percent))
                want.soundVolume = percent;
        if (!(loaded == want))
            fail("a value is neither the file's nor its default");
        // A player's driver and keys: the file's, when valid, or the default
        // (keys also when they clash with the other player's).
        for (int p = 0; p < 2; ++p) {
            const QString n = QString::number(p + 1);
            const QString driver = file.values.value(QStringLiteral("controls/player") + n);
            const QString keys = file.values.value(QStringLiteral("keys/player") + n);
            const auto& players = loaded.players;
            if (!(players.drivers[p] == input::Driver() ||
                  players.drivers[p] == input::parseDriver(driver)))
                fail("a driver is neither the file's nor the default");
            if (!(players.keys[p] == input::PlayerKeys() ||
                  players.keys[p] == input::parsePlayerKeys(keys)))
                fail("a player's keys are neither the file's nor the default");
        }
    }
    // What the parser takes from a file, written out, reads back the same.
    const options::ini::Contents rewritten = options::ini::parse(options::ini::write(file.values));
    if (rewritten.values != file.values || rewritten.badLines != 0)
        fail("written values do not read back the same");

    // The player picks another size and flips full screen.
    options::Values next = loaded;
    next.zoom = loaded.zoom == 300 ? 100 : loaded.zoom + 50;
    next.fullScreen = !loaded.fullScreen;
    next.players.drivers[0] = loaded.players.drivers[0] == input::Driver()
                                  ? input::Driver::computer(input::Level::Hard)
                                  : input::Driver();
    warnings = 0;
    if (!settings.change(next) || warnings != 0)
        fail("a change could not be saved");
    touch(); // read it again from the disk, not from what QSettings kept
    options::Settings again;
    again.load(path);
    if (!(again.values() == next))
        fail("the saved change does not read back");
    return 0;
}

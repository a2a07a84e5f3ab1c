// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real-window probe: measures the real game on the real clock against the
// floor program, each under its own Xvfb.
//   vb-probe [--balltick-json F] [--game-json F] [--video-json F]
//                                                    runs everything, prints the table
//   vb-probe --play party|bounce [--zoom PERCENT] [--computers]
//                                                    plays one game and reports (needs X);
//                [--events FILE]                    --computers: the computer drives both paddles;
//                                                    --events: when each game event was told
//   vb-probe --startup                               reports its first window, then exits
//   vb-probe --self-check                            exits 0 once the start screen is up
#include "GameRun.h"
#include "ProbeDriver.h"

#include "measure/ProbeApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>
#include <cstring>

namespace {

const char* argAfter(int argc, char** argv, const char* name)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return nullptr;
}

bool hasArg(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return true;
    return false;
}

int playing(int argc, char** argv, bench::GameRun::Mode mode, const bench::GameRun::Preset& p,
            int zoomPercent = 100, bool computers = false, const char* events = nullptr)
{
    bench::ProbeApplication app(argc, argv);
    return bench::GameRun(app, mode, p, zoomPercent, computers, QString::fromLocal8Bit(events))
        .exec();
}

} // namespace

int main(int argc, char** argv)
{
    using bench::GameRun;
    if (hasArg(argc, argv, "--self-check"))
        return playing(argc, argv, GameRun::Mode::SelfCheck, GameRun::party);
    if (hasArg(argc, argv, "--startup"))
        return playing(argc, argv, GameRun::Mode::Startup, GameRun::party);
    if (const char* mode = argAfter(argc, argv, "--play")) {
        const bool bounce = std::strcmp(mode, "bounce") == 0;
        const char* zoom = argAfter(argc, argv, "--zoom");
        return playing(argc, argv, GameRun::Mode::Play, bounce ? GameRun::bounce : GameRun::party,
                       zoom ? std::atoi(zoom) : 100, hasArg(argc, argv, "--computers"),
                       argAfter(argc, argv, "--events"));
    }

    QCoreApplication app(argc, argv);
    const QDir here(QCoreApplication::applicationDirPath());
    bench::ProbeOptions options;
    options.gameProgram = QCoreApplication::applicationFilePath();
    options.floorProgram = here.filePath(QStringLiteral("vb-floor"));
    options.floorSoundProgram = here.filePath(QStringLiteral("vb-floor-sound"));
    options.ballTickJson = QString::fromLocal8Bit(argAfter(argc, argv, "--balltick-json"));
    options.wholeGameJson = QString::fromLocal8Bit(argAfter(argc, argv, "--game-json"));
    options.videoJson = QString::fromLocal8Bit(argAfter(argc, argv, "--video-json"));
    return bench::runProbe(options);
}

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace bench {

// Runs every real-window measurement of the game and of the floor, each in a
// private X server, and prints them in one table with the micro-benchmarks.
struct ProbeOptions {
    QString floorProgram;      // vb-floor: for the start-up, as the game's has no sound yet
    QString floorSoundProgram; // vb-floor-sound: beside the games, which play sound
    QString gameProgram;       // this probe, in its playing modes
    QString ballTickJson;      // Google Benchmark JSON of bench_balltick, optional
    QString wholeGameJson;     // and of bench_game
    QString videoJson;         // and of bench_video
    int startups = 9;          // launches of each program for the start-up time
};

// 0 when every goal is met, 1 when one is missed, 2 when a measurement failed.
int runProbe(const ProbeOptions& options);

} // namespace bench

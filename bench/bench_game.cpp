// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole Party game on the manual clock, from the click on its picture to
// the result window, with the real windows on the offscreen platform.
#include "game/Match.h"
#include "platform/ManualClock.h"
#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/MainScreen.h"

#include <QPushButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

const QPoint partyPicture(83, 110); // centre, logical pixels of the mode select

// A fresh program on the mode select screen, as after a click on Play.
platform::ManualClock& freshModeSelect()
{
    Forms::unloadAll();
    platform::ManualClock& clock = platform::useTestRuntime();
    Forms::pingBopple();
    Forms::winForm(); // created up front: the first game only shows it
    QTest::mouseClick(Forms::startingScreen().Command1, Qt::LeftButton);
    Forms::pingBopple().match().random.seed(2024); // the same game every time
    return clock;
}

void BM_PartyGame(benchmark::State& state)
{
    std::int64_t virtualMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::ManualClock& clock = freshModeSelect();
        const std::int64_t start = clock.now();
        state.ResumeTiming();

        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, partyPicture);
        const bool ended = clock.advanceUntil([] { return Forms::winForm().isVisible(); }, 70000);

        state.PauseTiming();
        if (!ended) {
            state.SkipWithError("no result window within 70 s of virtual time");
            break;
        }
        virtualMs = clock.now() - start;
        state.ResumeTiming();
    }
    state.counters["virtual_ms"] = double(virtualMs);
}
BENCHMARK(BM_PartyGame)->Unit(benchmark::kMillisecond);

// The same game as the match alone: the rules in virtual time, no window.
void BM_PartyMatch(benchmark::State& state)
{
    std::int64_t virtualMs = 0;
    for (auto _ : state) {
        Match match;
        match.random.seed(2024);
        Match::Events events;
        match.start(MainScreen::party, &events);
        bool ended = false;
        while (!ended && match.now() < 70000) {
            events.clear();
            match.advanceTo(match.now() + 50, &events);
            for (const GameEvent& event : events)
                ended = ended || event.kind == GameEventKind::GameEnd;
        }
        virtualMs = match.now();
        benchmark::DoNotOptimize(match);
    }
    state.counters["virtual_ms"] = double(virtualMs);
}
BENCHMARK(BM_PartyMatch)->Unit(benchmark::kMillisecond);

// A snapshot of a Party match in play and its restore: what rollback and
// replay seeking do.
void BM_SnapshotRestore(benchmark::State& state)
{
    Match match;
    match.random.seed(2024);
    match.start(MainScreen::party);
    match.advanceTo(30000);
    for (auto _ : state) {
        Match snapshot = match;
        benchmark::DoNotOptimize(snapshot);
        match = snapshot;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SnapshotRestore);

} // namespace

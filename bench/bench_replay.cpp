// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays: what recording costs a game per input, and what watching and
// opening one cost, on a 61 s Party game with both players busy.
#include "game/Replay.h"
#include "game/ReplayPlayer.h"
#include "replay/ReplayFiles.h"
#include "setup/MainScreen.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using Input = Match::Input;

// Both players press or release every 100 ms, one 50 ms after the other,
// from the first moment to the clock's end.
const Replay& busyPartyGame()
{
    static const Replay replay = [] {
        Match match;
        match.random.seed(2024);
        Replay recorded = replay::beginning("bench", MainScreen::party, match, {});
        match.start(MainScreen::party);
        Match::Events events;
        for (std::int64_t at = 0; !match.over; at += 50) {
            match.advanceBefore(recorded.startAt() + at, &events);
            if (match.over)
                break;
            const auto player = std::uint8_t(1 + at / 50 % 2);
            const Input input = at / 100 % 3 == 2 ? Input{Input::Release, player}
                                                  : Input{Input::Press, player,
                                                          at / 100 % 2 ? PaddleDirection::Left
                                                                       : PaddleDirection::Right};
            recorded.inputs.push_back(match.timed(input));
            match.apply(input, &events);
        }
        recorded.result = replay::resultOf(match, events.back());
        return recorded;
    }();
    return replay;
}

// What the field does with each input of a game: the record grows by one.
void BM_RecordInput(benchmark::State& state)
{
    Match match;
    match.random.seed(2024);
    match.start(MainScreen::party);
    match.advanceTo(30000);
    const Input inputs[2] = {{Input::Press, 1, PaddleDirection::Left}, {Input::Release, 1}};
    constexpr int perGame = 1200; // a busy game's, its record growing from none
    for (auto _ : state) {
        Replay recording;
        for (int i = 0; i < perGame; ++i)
            recording.inputs.push_back(match.timed(inputs[i % 2]));
        benchmark::DoNotOptimize(recording.inputs.data());
    }
    state.counters["per_input"] =
        benchmark::Counter(double(state.iterations()) * perGame,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordInput);

// A seek to a moment: from the save point before it, played on. A moment
// just before a save point is the longest way from one.
void BM_ReplaySeek(benchmark::State& state)
{
    ReplayPlayer player(busyPartyGame());
    const std::int64_t at = state.range(0);
    for (auto _ : state) {
        player.seek(at);
        benchmark::DoNotOptimize(player.match());
    }
}
BENCHMARK(BM_ReplaySeek)
    ->Arg(0)
    ->Arg(999)
    ->Arg(3999)
    ->Arg(30500)
    ->Arg(59999)
    ->Arg(62999)
    ->Unit(benchmark::kMicrosecond);

// The file opened from disk, read, checked and played out to its end.
void BM_OpenReplayFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("busy.vbreplay"));
    if (replay::saveReplay(path, busyPartyGame())) {
        state.SkipWithError("cannot save the replay");
        return;
    }
    for (auto _ : state) {
        const auto opened = replay::openReplay(path);
        if (!std::holds_alternative<Replay>(opened)) {
            state.SkipWithError("the replay does not open");
            break;
        }
    }
    state.counters["inputs"] = double(busyPartyGame().inputs.size());
    state.counters["game_ms"] = double(busyPartyGame().duration());
}
BENCHMARK(BM_OpenReplayFile)->Unit(benchmark::kMillisecond);

} // namespace

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Network play's correction: the other player's input learnt 8 ticks late,
// the match restored at the boundary before it and played forward again to
// now, in a Party game with all thirteen balls in play.
#include "game/Rollback.h"
#include "setup/MainScreen.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Input = Match::Input;

std::unique_ptr<Rollback> partyAt(std::int64_t moment)
{
    Match match;
    match.random.seed(2026);
    match.start(MainScreen::party);
    auto rollback = std::make_unique<Rollback>(match, MainScreen::party.tickInterval);
    rollback->advanceTo(moment);
    return rollback;
}

// One frame a tick on: the other's press or release from just over 8 ticks
// before the moment shown arrives.
void BM_Rollback8Ticks(benchmark::State& state)
{
    const std::int64_t tick = MainScreen::party.tickInterval;
    constexpr std::int64_t from = 5000; // the countdown over, the balls in play
    std::int64_t now = from;
    auto rollback = partyAt(now);
    int corrections = 0;
    for (auto _ : state) {
        now += tick;
        const Input input = corrections % 2 ? Input{Input::Release, 2}
                                            : Input{Input::Press, 2, PaddleDirection::Left};
        rollback->add({now - 8 * tick - 1, input, false});
        rollback->confirm(now - 9 * tick - 1);
        rollback->advanceTo(now);
        ++corrections;
        if (rollback->match().over || now > 55000) {
            state.PauseTiming();
            now = from;
            rollback = partyAt(now);
            state.ResumeTiming();
        }
    }
    state.counters["longest_ms"] = double(rollback->longestRollbackMs());
}
BENCHMARK(BM_Rollback8Ticks)->Unit(benchmark::kMicrosecond);

} // namespace

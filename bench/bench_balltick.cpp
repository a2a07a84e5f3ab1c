// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One ball tick (move, bounce, check) with thirteen balls in play.
#include "game/Match.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"

#include <benchmark/benchmark.h>

namespace {

// Thirteen bouncing balls served from a fixed seed; none leaves within a batch.
struct Field {
    static constexpr int ticksPerBatch = 16;

    PingBopple& f = Forms::pingBopple();
    Match saved;

    Field()
    {
        Match m;
        auto& g = m.record;
        g.LastBall = 12;
        g.BallsBounce = true;
        g.RandomSpeed = true;
        g.BaseSpeed = 5;
        m.random.seed(2024);
        for (int i = 0; i <= 12; ++i)
            m.SetBall(i);
        saved = m;
        restore();
    }

    void restore() { f.match() = saved; }

    void tick()
    {
        Match& m = f.match();
        m.MoveBalls();
        m.BounceBalls();
        m.CheckIfWin();
    }
};

void BM_BallTick(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        for (int n = 0; n < Field::ticksPerBatch; ++n)
            field.tick();
        field.restore();
    }
    state.counters["per_tick"] =
        benchmark::Counter(double(state.iterations()) * Field::ticksPerBatch,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BallTick);

// The same, plus the repaint requests the event loop issues after each tick.
void BM_BallTickWithRepaintRequests(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        for (int n = 0; n < Field::ticksPerBatch; ++n) {
            field.tick();
            field.f.present();
            field.f.flushChanges();
        }
        field.restore();
    }
    state.counters["per_tick"] =
        benchmark::Counter(double(state.iterations()) * Field::ticksPerBatch,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BallTickWithRepaintRequests);

} // namespace

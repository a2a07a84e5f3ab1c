// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One ball tick (move, bounce, check) with thirteen balls in play.
#include "game/Forms.h"
#include "game/Module1.h"
#include "game/PingBopple.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

namespace {

// Thirteen bouncing balls served from a fixed seed; none leaves within a batch.
struct Field {
    static constexpr int ticksPerBatch = 16;

    PingBopple& f = Forms::pingBopple();
    double left[13], top[13];
    GameState saved;

    Field()
    {
        auto& g = Module1::Game;
        g = GameState{};
        g.LastBall = 12;
        g.BallsBounce = true;
        g.RandomSpeed = true;
        g.BaseSpeed = 5;
        platform::Randomize(2024);
        for (int i = 0; i <= 12; ++i) {
            f.SetBall(i);
            left[i] = f.Ball(i).left();
            top[i] = f.Ball(i).top();
        }
        saved = g;
    }

    void restore()
    {
        Module1::Game = saved;
        for (int i = 0; i <= 12; ++i) {
            f.Ball(i).setLeft(left[i]);
            f.Ball(i).setTop(top[i]);
        }
    }

    void tick()
    {
        f.MoveBalls();
        f.BounceBalls();
        f.CheckIfWin();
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

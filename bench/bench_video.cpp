// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole Party game exported as a video, from the first frame drawn to the
// file in place: the time a player waits, FFmpeg's encoding included.
#include "replay/VideoExport.h"
#include "setup/MainScreen.h"
#include "support/RandomGames.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void BM_VideoExport(benchmark::State& state)
{
    if (const QString why = videoExportUnavailable(); !why.isEmpty()) {
        static const std::string reason = why.toStdString();
        state.SkipWithError(reason.c_str());
        return;
    }
    const auto game =
        std::make_shared<const Replay>(randomgames::atTheKeys(MainScreen::party, 2024));
    QTemporaryDir dir;
    for (auto _ : state) {
        VideoExport video(game, 100, false);
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&video, &VideoExport::finished, &loop, [&](bool done) {
            ok = done;
            loop.quit();
        });
        video.start(dir.filePath(QStringLiteral("game.webm")));
        loop.exec();
        if (!ok) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    state.counters["game_ms"] = double(game->duration());
}
BENCHMARK(BM_VideoExport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

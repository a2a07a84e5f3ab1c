// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: a minimal program that does what the playfield does in play, so
// that every real-window figure of the game can be divided by its own.
//   vb-floor               moves the balls for 61 s and reports what it cost
//   vb-floor --countdown   from a first window to the field, then a 3 s
//                          countdown with the tick running, and reports its cost
//   vb-floor --startup     reports when its window was first shown, then exits
//   vb-floor --self-check  exits 0 once its window is up
// Options: --tick MS (default 50), the ball tick; --scale PERCENT (default 100),
// the field drawn that much larger, as the game draws it at a zoom; --sound MS, a short
// tone every MS ms on one output stream, as the game with sound on plays its effects
// (vb-floor-sound only: vb-floor links no sound library, as the game's first window has none).
#include "FloorField.h"
#ifdef VB_FLOOR_SOUND
#include "FloorSound.h"
#endif

#include "measure/KeyValues.h"
#include "measure/ProbeApplication.h"
#include "measure/ProcessStats.h"
#include "measure/TickLog.h"

#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

constexpr int settleMs = 1000; // start-up work dies down before the measurement
constexpr int measureMs = 61000;
constexpr int countdownSeconds = 3;

int intAfter(const QStringList& args, const QString& name, int fallback)
{
    const int at = args.indexOf(name);
    bool ok = false;
    const int value = at >= 0 ? args.value(at + 1).toInt(&ok) : 0;
    return ok && value > 0 ? value : fallback;
}

} // namespace

int main(int argc, char** argv)
{
    bench::ProbeApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int tickMs = intAfter(args, QStringLiteral("--tick"), FloorField::defaultTickMs);
    const double scale = intAfter(args, QStringLiteral("--scale"), 100) / 100.0;
    FloorField field(tickMs, scale);
    // Started after the first window, as the game loads its sound.
    const int soundEveryMs = intAfter(args, QStringLiteral("--sound"), 0);
#ifdef VB_FLOOR_SOUND
    std::unique_ptr<FloorSound> sound;
    const auto startSound = [&] {
        if (soundEveryMs > 0 && !sound) {
            sound = std::make_unique<FloorSound>(soundEveryMs);
            if (!sound->start())
                std::fprintf(stderr, "vb-floor: no sound output\n");
        }
    };
#else
    const auto startSound = [soundEveryMs] {
        if (soundEveryMs > 0)
            std::fprintf(stderr, "vb-floor: no sound here, vb-floor-sound plays\n");
    };
#endif
    bench::TickLog ticks(2 * measureMs / tickMs);
    bench::Mark start;
    // In the countdown the field follows another window, as the playfield follows the mode
    // select: showing it is part of the cost.
    QWidget before;
    QWidget* first = &field;

    if (args.contains(QStringLiteral("--self-check"))) {
        app.onFirstShown = [] { QCoreApplication::quit(); };
        QTimer::singleShot(900, [] { QCoreApplication::exit(1); });
    } else if (args.contains(QStringLiteral("--startup"))) {
        app.onFirstShown = [&] {
            bench::printValue("first_shown_ns", double(app.firstShownNs()));
            QCoreApplication::quit();
        };
    } else if (args.contains(QStringLiteral("--countdown"))) {
        before.setFixedSize(327, 199);
        before.setPalette(QPalette(Qt::black));
        before.setAutoFillBackground(true);
        first = &before;
        field.onCountdownEnd = [&] {
            bench::printValue("countdown_cpu_pct", bench::cpuPercent(start, bench::Mark::now()));
            QCoreApplication::quit();
        };
        app.onFirstShown = [&] {
            startSound();
            QTimer::singleShot(settleMs, Qt::PreciseTimer, [&] {
                start = bench::Mark::now();
                field.show();
                before.hide();
                field.startCountdown(countdownSeconds);
                field.startMotion();
            });
        };
    } else {
        field.onTick = [&] { ticks.record(); };
        app.onFirstShown = [&] {
            bench::printValue("first_shown_ns", double(app.firstShownNs()));
            startSound();
            QTimer::singleShot(settleMs, Qt::PreciseTimer, [&] {
                ticks.clear();
                start = bench::Mark::now();
                QTimer::singleShot(measureMs, Qt::PreciseTimer, [&] {
                    const bench::Mark end = bench::Mark::now();
                    const bench::TickLog::Periods p = ticks.periods();
                    bench::printValue("play_cpu_pct", bench::cpuPercent(start, end));
                    bench::printValue("tick_count", double(p.count));
                    bench::printValue("tick_median_ms", p.median);
                    bench::printValue("tick_p99_ms", p.p99);
                    bench::printValue("tick_max_ms", p.max);
                    bench::printValue("peak_rss_kib", double(bench::peakRssKiB()));
                    QCoreApplication::quit();
                });
            });
        };
    }
    first->show();
    if (first == &field)
        field.startMotion();
    return QApplication::exec();
}

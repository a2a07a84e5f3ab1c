#include "ProbeDriver.h"

#include "MeasuredProcess.h"
#include "MicroResults.h"
#include "ResultTable.h"
#include "XvfbServer.h"

#include "measure/ProcessStats.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

constexpr int startupTimeoutMs = 15000;
constexpr int gameTimeoutMs = 100000;
constexpr double floorTickMs = 50;

using Value = ResultTable::Value;

void say(const QString& text)
{
    std::fprintf(stderr, "probe: %s\n", qPrintable(text));
}

// Waits for the end of a run; says why when it gave no report.
bool finished(MeasuredProcess& run, int timeoutMs)
{
    const bool ok = run.finish(timeoutMs);
    if (!ok)
        say(run.error());
    return ok;
}

Value median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Value valueOf(const MeasuredProcess& run, const char* key)
{
    const auto it = run.values().constFind(QLatin1String(key));
    return it == run.values().cend() ? Value() : Value(*it);
}

Value scaled(Value value, double factor)
{
    return value ? Value(*value * factor) : value;
}

// The machine's one-minute load average: timing figures mean little when the
// cores were busy with other work.
double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : -1;
}

struct Startups {
    Value game, floor;
};

// Launches the two programs in turn, each to its first window, and takes the
// median of each: neither a cold first launch nor one busy moment decides.
Startups measureStartups(const ProbeOptions& o, const QString& display, bool& failed)
{
    std::vector<double> game, floor;
    const auto launch = [&](const QString& program, std::vector<double>& times) {
        MeasuredProcess run(program, {QStringLiteral("--startup")}, display);
        run.start();
        if (finished(run, startupTimeoutMs) && run.startupMs() > 0)
            times.push_back(run.startupMs());
        else
            failed = true;
    };
    for (int i = 0; i < o.startups; ++i) {
        launch(o.gameProgram, game);
        launch(o.floorProgram, floor);
    }
    return {median(game), median(floor)};
}

void addGameRows(ResultTable& table, const QString& mode, const MeasuredProcess& game,
                 const MeasuredProcess& floor)
{
    const double tick = valueOf(game, "tick_interval_ms").value_or(0);
    table.atMost(mode + " CPU in countdown", "% core", valueOf(game, "countdown_cpu_pct"), 1.0);
    if (mode == QLatin1String("Party"))
        table.ratioAtMost(mode + " CPU in play", "% core", valueOf(game, "play_cpu_pct"),
                          valueOf(floor, "play_cpu_pct"), 1.5);
    else
        table.info(mode + " CPU in play", "% core", valueOf(game, "play_cpu_pct"),
                   valueOf(floor, "play_cpu_pct"));
    // The floor ticks every 50 ms: beside another interval its periods tell nothing.
    const auto floorTick = [&](const char* key) {
        return tick == floorTickMs ? valueOf(floor, key) : Value();
    };
    const QString period = mode + QStringLiteral(" tick period %1, every %2 ms");
    table.within(period.arg("median").arg(tick), "ms", valueOf(game, "tick_median_ms"), tick, 1.0,
                 floorTick("tick_median_ms"));
    table.atMost(period.arg("p99").arg(tick), "ms", valueOf(game, "tick_p99_ms"), tick + 5,
                 floorTick("tick_p99_ms"));
    table.info(period.arg("max").arg(tick), "ms", valueOf(game, "tick_max_ms"),
               floorTick("tick_max_ms"));
    table.within(mode + " clock start to result", "s", valueOf(game, "game_length_s"), 61.0, 0.1);
    table.ratioAtMost(mode + " peak RSS", "MiB", scaled(valueOf(game, "peak_rss_kib"), 1.0 / 1024),
                      scaled(valueOf(floor, "peak_rss_kib"), 1.0 / 1024), 1.3);
}

} // namespace

int runProbe(const ProbeOptions& o)
{
    const std::int64_t began = monotonicNs();
    const double loadBefore = loadAverage();
    bool failed = false;
    // The measured programs inherit it: Qt wants one, and none is set here.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));

    // One server each for the two programs that run side by side.
    XvfbServer first, second;
    if (!first.isRunning() || !second.isRunning()) {
        say(QStringLiteral("cannot start Xvfb"));
        return 2;
    }

    say(QStringLiteral("start-up, %1 launches of each program").arg(o.startups));
    const Startups startups = measureStartups(o, first.display(), failed);

    // The floor runs beside the Party game: both meet the same load from the rest
    // of the machine, and each sleeps most of the time, so neither slows the other.
    say(QStringLiteral("a Party game beside the floor (about 65 s)"));
    MeasuredProcess party(o.gameProgram, {QStringLiteral("--play"), QStringLiteral("party")},
                          first.display());
    MeasuredProcess floor(o.floorProgram, {}, second.display());
    party.start();
    floor.start();
    failed = !finished(party, gameTimeoutMs) || failed;
    failed = !finished(floor, gameTimeoutMs) || failed;

    say(QStringLiteral("a Bounce game (about 65 s)"));
    MeasuredProcess bounce(o.gameProgram, {QStringLiteral("--play"), QStringLiteral("bounce")},
                           first.display());
    bounce.start();
    failed = !finished(bounce, gameTimeoutMs) || failed;

    ResultTable table;
    if (!o.ballTickJson.isEmpty()) {
        table.atMost("ball tick, 13 bouncing balls, CPU", "us",
                     scaled(benchmarkFigure(o.ballTickJson, "BM_BallTick", "per_tick"), 1e6), 1.0);
        table.info(
            "ball tick with its repaint requests, CPU", "us",
            scaled(benchmarkFigure(o.ballTickJson, "BM_BallTickWithRepaintRequests", "per_tick"),
                   1e6));
    }
    if (!o.wholeGameJson.isEmpty())
        table.atMost("whole Party game on the manual clock, CPU", "ms",
                     benchmarkFigure(o.wholeGameJson, "BM_PartyGame", "cpu_time"), 5.0);
    table.ratioAtMost(QStringLiteral("start-up to first window, median of %1").arg(o.startups),
                      "ms", startups.game, startups.floor, 1.3);
    addGameRows(table, QStringLiteral("Party"), party, floor);
    addGameRows(table, QStringLiteral("Bounce"), bounce, floor);

    const bool met = table.print();
    std::printf("probe: %.0f s; load average %.2f before, %.2f after, on %d cores\n",
                double(monotonicNs() - began) / 1e9, loadBefore, loadAverage(),
                QThread::idealThreadCount());
    if (valueOf(floor, "tick_p99_ms").value_or(0) > floorTickMs + 5)
        std::printf("probe: the floor misses the tick goal too: other work held the cores\n");
    if (failed)
        return 2;
    return met ? 0 : 1;
}

} // namespace bench

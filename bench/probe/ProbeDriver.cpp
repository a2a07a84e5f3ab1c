// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbeDriver.h"

#include "EventLog.h"
#include "MeasuredProcess.h"
#include "MicroResults.h"
#include "PulseServer.h"
#include "ResultTable.h"
#include "SinkRecorder.h"
#include "SoundLatency.h"
#include "XvfbServer.h"

#include "measure/ProcessStats.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

constexpr int startupTimeoutMs = 15000;
constexpr int gameTimeoutMs = 100000;
// The ball ticks of the two presets measured; the floor ticks at the same.
constexpr int partyTickMs = 50;
constexpr int bounceTickMs = 25;
// A game's late ticks against the floor's (p99 of the period), and its countdown's CPU.
constexpr double p99Ratio = 1.1;
constexpr double countdownRatio = 2.0;
// The game plays with sound on, so the floor does too: one output stream, with a hit's
// tone this often (a Party game sounds several times a second).
constexpr int floorSoundEveryMs = 100;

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

// The value at or above the given share of the values.
Value percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::ceil(share * double(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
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

// A game and what the floor measured beside it, at the same tick and load.
struct Measured {
    const MeasuredProcess& game;
    const MeasuredProcess& floor;          // moving its balls at the game's tick
    const MeasuredProcess& floorCountdown; // counting down at the game's tick
};

void addGameRows(ResultTable& table, const QString& mode, const Measured& m)
{
    const double tick = valueOf(m.game, "tick_interval_ms").value_or(0);
    table.ratioAtMost(mode + " CPU in countdown", "% core", valueOf(m.game, "countdown_cpu_pct"),
                      valueOf(m.floorCountdown, "countdown_cpu_pct"), countdownRatio);
    if (mode == QLatin1String("Party"))
        table.ratioAtMost(mode + " CPU in play with sound on", "% core",
                          valueOf(m.game, "play_cpu_pct"), valueOf(m.floor, "play_cpu_pct"), 1.5);
    else
        table.info(mode + " CPU in play", "% core", valueOf(m.game, "play_cpu_pct"),
                   valueOf(m.floor, "play_cpu_pct"));
    const QString period = mode + QStringLiteral(" tick period %1, every %2 ms");
    table.within(period.arg("median").arg(tick), "ms", valueOf(m.game, "tick_median_ms"), tick, 1.0,
                 valueOf(m.floor, "tick_median_ms"));
    // Late ticks come from the machine as much as from the game: the floor, beside it, meets
    // the same delays.
    table.ratioAtMost(period.arg("p99").arg(tick), "ms", valueOf(m.game, "tick_p99_ms"),
                      valueOf(m.floor, "tick_p99_ms"), p99Ratio);
    table.info(period.arg("max").arg(tick), "ms", valueOf(m.game, "tick_max_ms"),
               valueOf(m.floor, "tick_max_ms"));
    table.within(mode + " clock start to result", "s", valueOf(m.game, "game_length_s"), 61.0, 0.1);
    table.ratioAtMost(mode + " peak RSS", "MiB",
                      scaled(valueOf(m.game, "peak_rss_kib"), 1.0 / 1024),
                      scaled(valueOf(m.floor, "peak_rss_kib"), 1.0 / 1024), 1.3);
}

// One game beside the floor: the floor moves its balls on one server for the whole game, and
// counts down on another while the game does.
class Beside {
public:
    Beside(const ProbeOptions& o, const QStringList& gameArgs, int tickMs, int scalePercent,
           const XvfbServer* servers[3])
        : game(o.gameProgram, gameArgs, servers[0]->display())
        , floor(o.floorSoundProgram, floorArgs(tickMs, scalePercent), servers[1]->display())
        , floorCountdown(o.floorSoundProgram, floorArgs(tickMs, scalePercent) << "--countdown",
                         servers[2]->display())
    {
    }

    // False when one of the three gave no report.
    bool run()
    {
        game.start();
        floor.start();
        // The game counts down after two clicks half a second apart; the floor's countdown
        // starts a second after its first window.
        QThread::msleep(300);
        floorCountdown.start();
        bool ok = finished(floorCountdown, startupTimeoutMs);
        ok = finished(game, gameTimeoutMs) && ok;
        ok = finished(floor, gameTimeoutMs) && ok;
        return ok;
    }
    Measured measured() const { return {game, floor, floorCountdown}; }

    MeasuredProcess game, floor, floorCountdown;

private:
    static QStringList floorArgs(int tickMs, int scalePercent)
    {
        return {QStringLiteral("--tick"),  QString::number(tickMs),
                QStringLiteral("--scale"), QString::number(scalePercent),
                QStringLiteral("--sound"), QString::number(floorSoundEveryMs)};
    }
};

// What the sink played during a game, and when the game told its events.
struct Heard {
    std::vector<double> latencies; // wall hit to sound onset, ms
    double driftMs = 0;
};

// Runs the game beside the floor while the sink's monitor is recorded; the game
// writes its events to eventsPath.
bool runListening(Beside& beside, const QString& eventsPath, Heard& heard)
{
    SinkRecorder recorder(PulseServer::monitor, PulseServer::rate);
    const bool recording = recorder.start();
    if (!recording)
        say(QStringLiteral("parec gave no samples of the sink within 3 s"));
    const bool ran = beside.run();
    const Recording r = recorder.stop();
    if (!recording || !ran)
        return false;
    const std::vector<double> l = wallHitLatencies(EventLog::load(eventsPath), soundOnsets(r));
    heard.latencies.insert(heard.latencies.end(), l.begin(), l.end());
    heard.driftMs = std::max(heard.driftMs, std::abs(r.driftMs));
    return !l.empty();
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

    // One server each for the three programs that run side by side.
    XvfbServer first, second, third;
    const XvfbServer* servers[3] = {&first, &second, &third};
    if (!first.isRunning() || !second.isRunning() || !third.isRunning()) {
        say(QStringLiteral("cannot start Xvfb"));
        return 2;
    }

    // Sound is on, as the player gets it with no settings, and real: every program from here
    // on plays into the null sink of a daemon of its own.
    const PulseServer pulse;
    if (!pulse.isRunning()) {
        say(QStringLiteral("cannot start PulseAudio: the games play silently"));
        failed = true;
    }
    QTemporaryDir eventsDir;
    const auto eventsPath = [&](const char* mode) {
        return eventsDir.filePath(QLatin1String(mode) + QStringLiteral(".events"));
    };
    Heard heard;

    say(QStringLiteral("start-up, %1 launches of each program").arg(o.startups));
    const Startups startups = measureStartups(o, first.display(), failed);

    // The floor runs beside each game: both meet the same load from the rest of the
    // machine, and each sleeps most of the time, so neither slows the other.
    const auto play = [](const char* mode) {
        return QStringList{QStringLiteral("--play"), QLatin1String(mode)};
    };
    say(QStringLiteral("a Party game beside the floor (about 65 s)"));
    Beside party(o, play("party") << QStringLiteral("--events") << eventsPath("party"), partyTickMs,
                 100, servers);
    failed = !runListening(party, eventsPath("party"), heard) || failed;
    say(QStringLiteral("a Bounce game beside the floor (about 65 s)"));
    Beside bounce(o, play("bounce") << QStringLiteral("--events") << eventsPath("bounce"),
                  bounceTickMs, 100, servers);
    failed = !runListening(bounce, eventsPath("bounce"), heard) || failed;
    say(QStringLiteral("a Party game at 300 % zoom beside the floor at 300 % (about 65 s)"));
    Beside zoomed(o, play("party") << QStringLiteral("--zoom") << QStringLiteral("300"),
                  partyTickMs, 300, servers);
    failed = !zoomed.run() || failed;
    say(QStringLiteral("a Party game with the computer at both paddles beside the floor "
                       "(about 65 s)"));
    Beside computers(o, play("party") << QStringLiteral("--computers"), partyTickMs, 100, servers);
    failed = !computers.run() || failed;
    if (valueOf(computers.game, "paddle_steps").value_or(0) <= 0) {
        say(QStringLiteral("the computer did not move a paddle"));
        failed = true;
    }

    ResultTable table;
    if (!o.ballTickJson.isEmpty()) {
        table.atMost("ball tick, 13 bouncing balls, CPU", "us",
                     scaled(benchmarkFigure(o.ballTickJson, "BM_BallTick", "per_tick"), 1e6), 1.0);
        table.info(
            "ball tick with its repaint requests, CPU", "us",
            scaled(benchmarkFigure(o.ballTickJson, "BM_BallTickWithRepaintRequests", "per_tick"),
                   1e6));
    }
    if (!o.wholeGameJson.isEmpty()) {
        table.atMost("whole Party game on the manual clock, CPU", "ms",
                     benchmarkFigure(o.wholeGameJson, "BM_PartyGame", "cpu_time"), 5.0);
        // 1.2 times the 0.29 ms the game cost while its rules lived in its widgets.
        table.atMost("whole Party game, the match alone, CPU", "ms",
                     benchmarkFigure(o.wholeGameJson, "BM_PartyMatch", "cpu_time"), 0.348);
        table.atMost(
            "snapshot and restore of a Party match, CPU", "us",
            scaled(benchmarkFigure(o.wholeGameJson, "BM_SnapshotRestore", "cpu_time"), 1e3), 2.0);
        table.atMost("recording one input of a game, CPU", "us",
                     scaled(benchmarkFigure(o.wholeGameJson, "BM_RecordInput", "per_input"), 1e6),
                     1.0);
        table.atMost("replay seek, worst of 6 in a busy Party game, CPU", "ms",
                     worstFigure(o.wholeGameJson, "BM_ReplaySeek", "cpu_time"), 5.0);
        table.atMost("open and check a busy Party replay file, CPU", "ms",
                     benchmarkFigure(o.wholeGameJson, "BM_OpenReplayFile", "cpu_time"), 10.0);
        // A correction 8 ticks deep and the tick after it, within a frame.
        table.atMost(
            "network correction of 8 ticks in Party, CPU", "ms",
            scaled(benchmarkFigure(o.wholeGameJson, "BM_Rollback8Ticks", "cpu_time"), 1e-3), 0.2);
    }
    if (!o.videoJson.isEmpty()) {
        // A player waits at most a quarter of the game's length: 4 times real time.
        const auto exportMs =
            benchmarkFigure(o.videoJson, "BM_VideoExport/iterations:1/real_time", "real_time");
        const auto gameMs =
            benchmarkFigure(o.videoJson, "BM_VideoExport/iterations:1/real_time", "game_ms");
        table.atMost("Party game exported as video, wall per game s", "s/s",
                     exportMs && gameMs ? std::optional(*exportMs / *gameMs) : std::nullopt, 0.25);
        table.info("Party game exported as video, speed", "x real time",
                   exportMs && gameMs ? std::optional(*gameMs / *exportMs) : std::nullopt);
    }
    table.ratioAtMost(QStringLiteral("start-up to first window, median of %1").arg(o.startups),
                      "ms", startups.game, startups.floor, 1.3);
    addGameRows(table, QStringLiteral("Party"), party.measured());
    addGameRows(table, QStringLiteral("Bounce"), bounce.measured());
    table.ratioAtMost("Party CPU in play at 300 % zoom", "% core",
                      valueOf(zoomed.game, "play_cpu_pct"), valueOf(zoomed.floor, "play_cpu_pct"),
                      2.0);
    table.ratioAtMost("Party CPU in play, computer vs computer", "% core",
                      valueOf(computers.game, "play_cpu_pct"),
                      valueOf(computers.floor, "play_cpu_pct"), 1.5);
    const QString onset = QStringLiteral("Wall hit to sound onset, %1 of %2 (Party, Bounce)");
    const QString count = QString::number(heard.latencies.size());
    table.atMost(onset.arg("median", count), "ms", median(heard.latencies), 40.0);
    table.info(onset.arg("p95", count), "ms", percentile(heard.latencies, 0.95));
    table.info("Recording's alignment, drift over a game", "ms",
               pulse.isRunning() ? Value(heard.driftMs) : Value());

    const bool met = table.print();
    std::printf("probe: %.0f s; load average %.2f before, %.2f after, on %d cores\n",
                double(monotonicNs() - began) / 1e9, loadBefore, loadAverage(),
                QThread::idealThreadCount());
    if (valueOf(party.floor, "tick_p99_ms").value_or(0) > partyTickMs + 5)
        std::printf("probe: the floor's ticks came late too: other work held the cores\n");
    if (failed)
        return 2;
    return met ? 0 : 1;
}

} // namespace bench

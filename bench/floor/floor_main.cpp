// The floor: a minimal program that does what the playfield does in play, so
// that every real-window figure of the game can be divided by its own.
//   vb-floor               moves the balls for 61 s and reports what it cost
//   vb-floor --startup     reports when its window was first shown, then exits
//   vb-floor --self-check  exits 0 once its window is up
#include "FloorField.h"

#include "measure/KeyValues.h"
#include "measure/ProbeApplication.h"
#include "measure/ProcessStats.h"
#include "measure/TickLog.h"

#include <QTimer>

namespace {

constexpr int settleMs = 1000; // start-up work dies down before the measurement
constexpr int measureMs = 61000;

} // namespace

int main(int argc, char** argv)
{
    bench::ProbeApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    FloorField field;
    bench::TickLog ticks(2 * measureMs / FloorField::tickMs);
    bench::Mark start;

    if (args.contains(QStringLiteral("--self-check"))) {
        app.onFirstShown = [] { QCoreApplication::quit(); };
        QTimer::singleShot(900, [] { QCoreApplication::exit(1); });
    } else if (args.contains(QStringLiteral("--startup"))) {
        app.onFirstShown = [&] {
            bench::printValue("first_shown_ns", double(app.firstShownNs()));
            QCoreApplication::quit();
        };
    } else {
        field.onTick = [&] { ticks.record(); };
        app.onFirstShown = [&] {
            bench::printValue("first_shown_ns", double(app.firstShownNs()));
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
    field.show();
    field.startMotion();
    return QApplication::exec();
}

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRun.h"

#include "measure/KeyValues.h"
#include "measure/ProbeApplication.h"

#include "art/Art.h"
#include "audio/Audio.h"
#include "input/Drivers.h"
#include "options/Settings.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Zoom.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "setup/MainScreen.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace bench {

// Picture centres in logical pixels at 100 % zoom; clickPreset scales them by the zoom in effect.
const GameRun::Preset GameRun::party{QStringLiteral("party"), {83, 110}};
const GameRun::Preset GameRun::bounce{QStringLiteral("bounce"), {243, 110}};

namespace {

constexpr int pauseMs = 500; // a player's pause before each click

// Only windows already loaded are searched, by object name, so this never creates the result
// window.
bool resultShown()
{
    // Looked up, not created: the game creates the result window when it needs it.
    for (const platform::Form* form : Forms::loadedWindows())
        if (form->objectName() == QLatin1String("WinForm") && form->isVisible())
            return true;
    return false;
}

// Press and release go straight to the widget, synchronously, at a point in its own coordinates;
// the global position comes from mapToGlobal.
void leftClick(QWidget& widget, QPoint at)
{
    const QPointF global = widget.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &release);
}

} // namespace

GameRun::GameRun(ProbeApplication& app, Mode mode, Preset preset, int zoomPercent, bool computers,
                 QString eventsPath)
    : app_(app)
    , mode_(mode)
    , preset_(std::move(preset))
    , zoomPercent_(zoomPercent)
    , computers_(computers)
    , eventsPath_(std::move(eventsPath))
{
}

int GameRun::exec()
{
    // As main() does.
    QApplication::setApplicationDisplayName(QStringLiteral("Vurod Bopple"));
    QApplication::setWindowIcon(art::programIcon());
    platform::registerFontSubstitutions();
    platform::useRealRuntime();
    // This must come before Forms::pingBopple() below creates the first window.
    platform::setZoomPercent(zoomPercent_); // before the first window is laid out
    PingBopple& field = Forms::pingBopple();
    if (computers_) {
        input::Players players;
        players.drivers.fill(input::Driver::computer(input::Level::Hard));
        input::setPlayers(field, players);
        // With the computer seeded the same each run, two runs play the same game.
        input::seedComputers(1); // the same game every run
    }
    // As the settings with no file give it: the effects load after the first window.
    const options::Values defaults;
    audio::apply(defaults.soundEffects, defaults.soundVolume);

    switch (mode_) {
    case Mode::SelfCheck:
        // Exits 0 once a window is shown; if none is shown within 900 ms, the timer exits with 1
        // instead.
        app_.onFirstShown = [] { QCoreApplication::quit(); };
        QTimer::singleShot(900, [] { QCoreApplication::exit(1); });
        break;
    case Mode::Startup:
        // The child's monotonic clock is the same one the parent read at launch, so
        // MeasuredProcess::startupMs can subtract the two.
        app_.onFirstShown = [this] {
            printValue("first_shown_ns", double(app_.firstShownNs()));
            QCoreApplication::quit();
        };
        break;
    case Mode::Play:
        if (!eventsPath_.isEmpty())
            events_ = std::make_unique<EventLog>();
        // The chain is: first window, 500 ms, Play, 500 ms, the preset's picture. From then on,
        // stepped runs after every playfield step.
        field.afterStep = [this] { stepped(); };
        app_.onFirstShown = [this] { QTimer::singleShot(pauseMs, [this] { clickPlay(); }); };
        break;
    }
    const int status = QApplication::exec();
    // The log leaves the listener list before the windows and the game go.
    events_.reset();
    audio::shutDown();  // the sound stops listening before the playfield goes
    Forms::unloadAll(); // windows go before the application object
    return status;
}

void GameRun::clickPlay()
{
    Forms::startingScreen().Command1->click();
    QTimer::singleShot(pauseMs, [this] { clickPreset(); });
}

void GameRun::clickPreset()
{
    // The countdown's time and CPU are measured from this mark.
    click_ = Mark::now();
    // The party picture at {83, 110} and 300 % zoom is clicked at {249, 330}.
    leftClick(Forms::mainScreen(), preset_.picture * (platform::zoomPercent() / 100.0));
    tickInterval_ = Forms::pingBopple().match().record.TickInterval;
}

void GameRun::stepped()
{
    const Match& match = Forms::pingBopple().match();
    // Counts the whole periods by which a timer's due time moved since the last step. For example,
    // due going from 1000 to 1075 at interval 25 gives 3. Counting needs the timer running both
    // then and now and a positive interval; the seen state is updated every time.
    const auto fired = [&match](MatchTimers::Id id, Seen& seen) {
        const MatchTimers::Timer& timer = match.timer(id);
        long periods = 0;
        if (timer.running && seen.running && timer.interval > 0 && timer.due > seen.due)
            periods = long((timer.due - seen.due) / timer.interval);
        seen = {timer.due, timer.running};
        return periods;
    };
    // Several periods in one step are all recorded with the same clock read, so their gaps come
    // out as 0.
    for (long n = fired(MatchTimers::Timer3, ballTick_); n > 0; --n)
        ticks_.record();
    // The paddles' steps: a game the computer plays moves them without a key.
    paddleSteps_ += fired(MatchTimers::Timer1, paddle1_) + fired(MatchTimers::Timer2, paddle2_);
    // The countdown is over once the game clock runs.
    if (click_.wallNs != 0 && clockStart_.wallNs == 0 && !match.countdownShown &&
        match.timer(MatchTimers::Timer5).running)
        clockStart_ = Mark::now();
    clockTicked();
}

void GameRun::clockTicked()
{
    // Marked once; the report waits pauseMs, so it is printed only after the result has been on
    // screen for that long.
    if (result_.wallNs == 0 && resultShown()) {
        result_ = Mark::now();
        // Let the result window reach the screen before leaving.
        QTimer::singleShot(pauseMs, [this] {
            report();
            QCoreApplication::quit();
        });
    }
}

void GameRun::report()
{
    const TickLog::Periods p = ticks_.periods();
    printValue("first_shown_ns", double(app_.firstShownNs()));
    // Each mark is 0 if it was never reached, so these differences are meaningful only for a game
    // that reached its result.
    printValue("countdown_s", double(clockStart_.wallNs - click_.wallNs) / 1e9);
    printValue("countdown_cpu_pct", cpuPercent(click_, clockStart_));
    printValue("play_cpu_pct", cpuPercent(clockStart_, result_));
    printValue("game_length_s", double(result_.wallNs - clockStart_.wallNs) / 1e9);
    printValue("tick_interval_ms", tickInterval_);
    printValue("tick_count", double(p.count));
    printValue("tick_median_ms", p.median);
    printValue("tick_p99_ms", p.p99);
    printValue("tick_max_ms", p.max);
    printValue("peak_rss_kib", double(peakRssKiB()));
    printValue("paddle_steps", double(paddleSteps_));
    // events_ exists only in Play with a path, so other runs never report this key.
    if (events_ && !events_->save(eventsPath_))
        printValue("events_unsaved", 1);
}

} // namespace bench

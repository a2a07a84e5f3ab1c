// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays as .vbreplay files: every recorded game reads back as it was and
// plays out; whatever else a file holds is refused in the player's words.

#include "game/ReplayFile.h"
#include "game/ReplayPlayer.h"
#include "i18n/Language.h"
#include "replay/RecentReplays.h"
#include "replay/ReplayFiles.h"
#include "setup/MainScreen.h"
#include "support/GameFixture.h"
#include "support/RandomGames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

using ReplayFile::Problem;
Q_DECLARE_METATYPE(ReplayFile::Problem)
Q_DECLARE_METATYPE(GameSetup)

namespace {

QByteArray bytesOf(const Replay& replay)
{
    const std::string bytes = ReplayFile::write(replay);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

std::optional<Problem> problemOf(const QByteArray& bytes)
{
    const auto read =
        ReplayFile::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* problem = std::get_if<Problem>(&read))
        return *problem;
    return std::nullopt;
}

// One field of a timer, as Match::walk reaches it: 0 interval, 1 enabled,
// 2 paused, 3 running, 4 kept, 5 due, 6 order.
void setTimerField(Match& match, MatchTimers::Id id, int field, std::int64_t value)
{
    int index = 0;
    const int wanted = int(id) * 7 + field;
    MatchTimers::walk(match.timers, [&](auto& f) {
        if (index++ == wanted)
            f = std::decay_t<decltype(f)>(value);
    });
}

// The game the refusals start from: busy players, a pause, the clock's end.
const Replay& sample()
{
    static const Replay replay = randomgames::recorded(8);
    return replay;
}

// `sample()` with one input changed by `change`, the first change of those it
// makes that keeps the inputs in order but no longer plays out.
QByteArray tamperedInput(const std::function<bool(Replay::Input&, std::int64_t room)>& change)
{
    for (std::size_t i = 0; i + 1 < sample().inputs.size(); ++i) {
        Replay replay = sample();
        Replay::Input& input = replay.inputs[i];
        if (input.input.kind != Match::Input::Press || !change(input, replay.inputs[i + 1].at))
            continue;
        if (!replay::playsOut(replay))
            return bytesOf(replay);
    }
    return {};
}

void setNow(Match& match, std::int64_t now)
{
    int index = 0;
    MatchTimers::walk(match.timers, [&](auto& f) {
        if (index++ == MatchTimers::count * 7)
            f = std::decay_t<decltype(f)>(now);
    });
}

QByteArray withMatch(const std::function<void(Replay&)>& change)
{
    Replay replay = sample();
    change(replay);
    return bytesOf(replay);
}

// A game found in play, as when one starts over another: every timer runs.
void inPlay(Replay& replay)
{
    const std::int64_t start = replay.startAt();
    replay.before.start(replay.setup);
    replay.before.advanceTo(start + 4500);
    for (Replay::Input& input : replay.inputs)
        input.at += 4500;
    replay.result.endAt += 4500;
}

// A game of `setup` recorded as the field records it: paused from 2 s for
// `pausedMs` (none for 0), then player 1 pressing Left and letting go every
// `tapMs` of game time (never for 0) to the clock's end.
Replay tapped(const GameSetup& setup, std::int64_t pausedMs, std::int64_t tapMs)
{
    Match match;
    match.random.seed(31);
    Replay replay = replay::beginning(replay::programVersion(), setup, match, {});
    match.start(setup);
    Match::Events events;
    const auto input = [&](std::int64_t at, Match::Input what) {
        match.advanceBefore(at, &events);
        if (!match.over)
            replay::applyRecorded(replay, match, what, &events);
    };
    std::int64_t at = match.now() + 2000;
    if (pausedMs > 0) {
        input(at, {Match::Input::Pause, 1});
        at += pausedMs;
        input(at, {Match::Input::Pause, 1});
    }
    for (; tapMs > 0 && !match.over; at += tapMs) {
        input(at, {Match::Input::Press, 1, PaddleDirection::Left});
        input(at, {Match::Input::Release, 1});
    }
    while (!match.over && match.step(match.now() + 3600000, &events)) {
    }
    if (const auto end = replay::gameEndIn(events))
        replay.result = replay::resultOf(match, *end);
    return replay;
}

} // namespace

class TestReplayFile : public QObject {
    Q_OBJECT

private slots:
    void init() { replay::forgetRecent(); }

    // Seeded games of every mode, written and read back: the same replay,
    // written the same again, playing out to the same end and final state.
    void recordedGamesReadBack()
    {
        std::size_t largest = 0;
        for (int game = 0; game < 1000; ++game) {
            const QString which = QStringLiteral("game %1").arg(game);
            const Replay replay = randomgames::recorded(game);
            const std::string bytes = ReplayFile::write(replay);
            largest = std::max(largest, bytes.size());
            auto read = ReplayFile::read(bytes);
            QVERIFY2(std::holds_alternative<Replay>(read), qPrintable(which));
            const Replay& back = std::get<Replay>(read);
            QVERIFY2(back == replay, qPrintable(which));
            QVERIFY2(ReplayFile::write(back) == bytes, qPrintable(which));

            Match match = replay::startOf(back);
            Match::Events events;
            match.advanceTo(back.result.endAt, back.inputs, &events);
            QVERIFY2(!events.empty() && events.back().kind == GameEventKind::GameEnd,
                     qPrintable(which));
            QCOMPARE(replay::resultOf(match, events.back()), replay.result);
            QCOMPARE(match.hash(), replay.result.finalHash);
        }
        QVERIFY2(largest < 8 * 1024, qPrintable(QString::number(largest)));
    }

    // The fuzzer's seeds are what their names say: a format that changes
    // without a new version number no longer reads the games.
    void fuzzSeedsReadAsNamed()
    {
        const QDir seeds(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../fuzz/replay-corpus"));
        const QStringList files = seeds.entryList(QDir::Files);
        QVERIFY(files.size() >= 10);
        const std::map<QString, Problem> refusals{{"cut", Problem::Truncated},
                                                  {"other", Problem::OtherVersion},
                                                  {"does", Problem::DoesNotPlayOut},
                                                  {"damaged", Problem::Damaged}};
        for (const QString& name : files) {
            QFile file(seeds.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::optional<Problem> problem = problemOf(file.readAll());
            const QString kind = name.section(u'.', 0, 0).section(u'-', 0, 0);
            if (kind == u"game")
                QVERIFY2(!problem, qPrintable(name));
            else
                QVERIFY2(problem == refusals.at(kind), qPrintable(name));
        }
    }

    // A Party game with both players busy every ~100 ms fits in a few KiB.
    void busyPartyGameIsSmall()
    {
        Replay replay = randomgames::recorded(2); // Party
        QCOMPARE(replay.setup, randomgames::setupOf(2));
        Match match = replay::startOf(replay);
        replay.inputs.clear();
        Match::Events events;
        for (std::int64_t at = 0; !match.over; at += 50) {
            match.advanceBefore(replay.startAt() + at, &events);
            if (match.over)
                break;
            const int player = 1 + int(at / 50 % 2);
            const Match::Input input =
                at / 100 % 3 == 2
                    ? Match::Input{Match::Input::Release, std::uint8_t(player)}
                    : Match::Input{Match::Input::Press, std::uint8_t(player),
                                   at / 100 % 2 ? PaddleDirection::Left : PaddleDirection::Right};
            replay.inputs.push_back(match.timed(input));
            match.apply(input, &events);
            match.step(match.now() + 50, &events);
        }
        replay.result = replay::resultOf(match, events.back());
        QVERIFY(replay::playsOut(replay));
        QVERIFY(replay.duration() > 60000);
        QVERIFY(replay.inputs.size() > 1200);
        const std::string bytes = ReplayFile::write(replay);
        qInfo("a %.1f s Party game, %zu inputs: %zu bytes", double(replay.duration()) / 1000,
              replay.inputs.size(), bytes.size());
        QVERIFY(bytes.size() < 4 * 1024);
        QVERIFY(std::holds_alternative<Replay>(ReplayFile::read(bytes)));
    }

    // A game played on the field, saved and opened: the same replay.
    void fieldGameSavesAndOpens()
    {
        GameFixture fx;
        fx.startGame(Rules::party());
        fx.at(700, [&] { fx.press(Qt::Key_Left); });
        fx.at(1900, [&] { fx.release(Qt::Key_Left); });
        fx.at(2500, [&] { fx.press(Qt::Key_P); });
        fx.at(4100, [&] { fx.press(Qt::Key_P); });
        fx.at(9000, [&] { fx.press(Qt::Key_Escape); });
        fx.clock().advance(10000);
        QCOMPARE(replay::recent().size(), std::size_t(1));
        const Replay& played = *replay::recent().front();

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.vbreplay"));
        QCOMPARE(replay::saveReplay(path, played), std::nullopt);
        // Over an earlier file, too.
        QCOMPARE(replay::saveReplay(path, played), std::nullopt);
        const auto opened = replay::openReplay(path);
        QVERIFY(std::holds_alternative<Replay>(opened));
        QVERIFY(std::get<Replay>(opened) == played);
        QCOMPARE(std::get<Replay>(opened).version, replay::programVersion());
    }

    // Whatever Save writes, Open takes: a game too long or too busy for a file
    // is refused when saved, in words naming the file, and nothing is written
    // (an earlier file there stays); any other is saved and opens as played.
    void savedGamesOpen_data()
    {
        QTest::addColumn<GameSetup>("setup");
        QTest::addColumn<qint64>("pausedMs");
        QTest::addColumn<qint64>("tapMs");
        QTest::addColumn<QString>("refusal"); // empty: saved; %1 the file

        constexpr qint64 hour = 3600 * 1000;
        const QString tooLong = QStringLiteral(
            "%1 was not saved: the game lasted longer than a replay file can hold (24 hours, "
            "pauses included).");
        const QString tooBusy = QStringLiteral(
            "%1 was not saved: the game has more inputs than a replay file can hold.");
        // Fast Custom games with a clock of hours, which a tap every tick
        // fills with 4 bytes a tick.
        GameSetup marathon = randomgames::customRules;
        marathon.timeLimit = 10000;
        GameSetup shorter = marathon;
        shorter.timeLimit = 7000;

        QTest::newRow("Classic") << MainScreen::classic << qint64(0) << qint64(0) << QString();
        QTest::newRow("paused 23 h") << MainScreen::classic << 23 * hour << qint64(0) << QString();
        QTest::newRow("paused 24 h, then played")
            << MainScreen::classic << 24 * hour << qint64(0) << tooLong;
        QTest::newRow("paused 25 h") << MainScreen::party << 25 * hour << qint64(0) << tooLong;
        QTest::newRow("paused 25 h, tapping")
            << MainScreen::party << 25 * hour << qint64(40) << tooLong;
        QTest::newRow("a tap every tick for 7000 s")
            << shorter << qint64(0) << qint64(shorter.tickInterval) << QString();
        QTest::newRow("a tap every tick for 10000 s")
            << marathon << qint64(0) << qint64(marathon.tickInterval) << tooBusy;
    }
    void savedGamesOpen()
    {
        QFETCH(GameSetup, setup);
        QFETCH(qint64, pausedMs);
        QFETCH(qint64, tapMs);
        QFETCH(QString, refusal);
        const Replay played = tapped(setup, pausedMs, tapMs);
        QVERIFY(replay::playsOut(played));
        QVERIFY(played.duration() > pausedMs);
        const std::size_t size = ReplayFile::write(played).size();
        qInfo("%.1f s, %zu inputs: %zu bytes", double(played.duration()) / 1000,
              played.inputs.size(), size);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kept.vbreplay"));
        const QByteArray earlier = bytesOf(sample());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();

        const auto saved = replay::saveReplay(path, played);
        if (!saved) {
            const auto opened = replay::openReplay(path);
            if (const auto* refused = std::get_if<QString>(&opened))
                QFAIL(qPrintable(QStringLiteral("saved, but: ") + *refused));
            QVERIFY(std::get<Replay>(opened) == played);
        }
        QCOMPARE(saved.value_or(QString()),
                 refusal.isEmpty() ? refusal : refusal.arg(QDir::toNativeSeparators(path)));
        if (saved) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == earlier);
        }
    }

    // A game that no longer plays out as recorded (its match changed outside
    // its inputs) is not saved either: its file would be refused.
    void gameThatDoesNotPlayOutNotSaved()
    {
        Replay changed = sample();
        changed.result.finalHash ^= 1;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("changed.vbreplay"));
        QCOMPARE(replay::saveReplay(path, changed),
                 QStringLiteral("%1 was not saved: the game does not play out as it was recorded.")
                     .arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
    }

    // Whatever is wrong with a file, the player is told what in one sentence.
    void refusedInWords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("english"); // checked where given

        const QByteArray good = bytesOf(sample());
        QVERIFY(!problemOf(good));
        for (const qsizetype cut :
             {qsizetype(4), qsizetype(9), qsizetype(12), qsizetype(60), qsizetype(400),
              good.size() / 2, good.size() - 8, good.size() - 1})
            QTest::addRow("cut at byte %lld", qlonglong(cut))
                << good.left(cut) << Problem::Truncated
                << (cut == 400
                        ? QStringLiteral("This replay is incomplete: the file ends too soon.")
                        : QString());

        QByteArray other = good;
        other[8] = 2;
        QTest::newRow("another format version")
            << other << Problem::OtherVersion
            << QStringLiteral("This replay was made by another version of Vurod Bopple.");
        QTest::newRow("another format version, nothing after it")
            << good.left(8) + QByteArray("\x00\x01", 2) << Problem::OtherVersion << QString();
        QTest::newRow("an empty file") << QByteArray() << Problem::NotAReplay
                                       << QStringLiteral("This file is not a Vurod Bopple replay.");
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Problem::NotAReplay << QString();
        QTest::newRow("a byte too many")
            << good + '\0' << Problem::Damaged << QStringLiteral("This replay is damaged.");

        // Well-formed, but the game goes another way.
        QTest::newRow("an input's moment")
            << tamperedInput([](Replay::Input& input, std::int64_t next) {
                   if (next - input.at < 300)
                       return false;
                   input.at += (next - input.at) / 2;
                   return true;
               })
            << Problem::DoesNotPlayOut
            << QStringLiteral("This replay does not play out as it was recorded: it was changed, "
                              "or made by other rules.");
        QTest::newRow("an input's direction")
            << tamperedInput([](Replay::Input& input, std::int64_t) {
                   input.input.direction = input.input.direction == PaddleDirection::Left
                                               ? PaddleDirection::Right
                                               : PaddleDirection::Left;
                   return true;
               })
            << Problem::DoesNotPlayOut << QString();
        QTest::newRow("the seed") << withMatch([](Replay& r) { r.before.random.seed(99); })
                                  << Problem::DoesNotPlayOut << QString();

        // Values the rules cannot play.
        const auto damaged = [](const char* name, const std::function<void(Replay&)>& change) {
            QTest::newRow(name) << withMatch(change) << Problem::Damaged << QString();
        };
        damaged("a last ball beyond the thirteen",
                [](Replay& r) { r.before.record.LastBall = 13; });
        damaged("a last ball below the first", [](Replay& r) { r.before.record.LastBall = -1; });
        damaged("a setup of fourteen balls", [](Replay& r) { r.setup.lastBall = 13; });
        damaged("a setup's tick of 1 ms", [](Replay& r) { r.setup.tickInterval = 1; });
        damaged("a setup's regeneration beyond a timer's reach",
                [](Replay& r) { r.setup.regenInterval = 70000; });
        damaged("a ball step beyond the field", [](Replay& r) { r.setup.baseSpeed = 30000; });
        damaged("a ball nowhere", [](Replay& r) { r.before.balls[3].left = std::nan(""); });
        damaged("a paddle at infinity", [](Replay& r) {
            r.before.paddleLeft[1] = std::numeric_limits<double>::infinity();
        });
        // A match where no timer runs, so that only its time is wrong.
        damaged("the match's time before zero", [](Replay& r) {
            r.before = Match();
            setNow(r.before, -1);
        });
        damaged("the match's time beyond any run", [](Replay& r) {
            const std::int64_t later = (std::int64_t(1) << 41) - r.startAt();
            r.before = Match();
            setNow(r.before, std::int64_t(1) << 41);
            for (Replay::Input& input : r.inputs)
                input.at += later;
            r.result.endAt += later;
        });
        // Well-formed in itself: only its timers are wrong below.
        QTest::newRow("a game found in play")
            << withMatch(inPlay) << Problem::DoesNotPlayOut << QString();
        damaged("a running timer of no interval", [](Replay& r) {
            inPlay(r);
            // The clock's timer, which the start leaves alone: it would end
            // the game again and again at one moment, for good.
            setTimerField(r.before, MatchTimers::Timer5, 0, 0);
        });
        damaged("a running timer due long ago", [](Replay& r) {
            inPlay(r);
            setTimerField(r.before, MatchTimers::Timer3, 5, 0);
        });
        damaged("a running timer due beyond its period", [](Replay& r) {
            inPlay(r);
            setTimerField(r.before, MatchTimers::Timer3, 5, r.before.now() + 60000);
        });
        damaged("a running timer that says it is stopped", [](Replay& r) {
            inPlay(r);
            setTimerField(r.before, MatchTimers::Timer3, 3, 0);
        });
        damaged("a paused timer with more than its period left", [](Replay& r) {
            inPlay(r);
            r.before.setPaused(true);
            setTimerField(r.before, MatchTimers::Timer3, 5, 1 << 20);
        });
        damaged("a scripted random value far out of [0, 1)", [](Replay& r) {
            r.before.random.script({0.5, 1e6});
        });
        damaged("a press by no player", [](Replay& r) {
            r.inputs.front() = {r.inputs.front().at, {Match::Input::Press, 0}};
        });
        damaged("inputs out of order",
                [](Replay& r) { std::swap(r.inputs[3].at, r.inputs[30].at); });
        damaged("an input after the end",
                [](Replay& r) { r.inputs.back().at = r.result.endAt + 1; });
        damaged("a winner of three players", [](Replay& r) { r.result.winner = 3; });
    }
    void refusedInWords()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Problem, problem);
        QFETCH(QString, english);
        QVERIFY(bytes.size() > 0 || problem == Problem::NotAReplay);
        QCOMPARE(problemOf(bytes), std::optional(problem));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("refused.vbreplay"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const auto opened = replay::openReplay(path);
        QVERIFY(std::holds_alternative<QString>(opened));
        QCOMPARE(std::get<QString>(opened), replay::problemText(problem));
        if (!english.isEmpty())
            QCOMPARE(std::get<QString>(opened), english);
    }

    // A file far larger than any replay is refused by its size, unread; a
    // file that is not there, or cannot be read, is named as such.
    void unreadableFilesRefused()
    {
        QTemporaryDir dir;
        const QString huge = dir.filePath(QStringLiteral("huge.vbreplay"));
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sparse: a size with no data behind it.
        QVERIFY(file.resize(100 * 1024 * 1024));
        file.close();
        auto opened = replay::openReplay(huge);
        QCOMPARE(std::get<QString>(opened),
                 QStringLiteral("This file is too large to be a replay."));
        // One byte over the limit is too large already.
        QVERIFY(QFile::resize(huge, qint64(ReplayFile::maxSize) + 1));
        QCOMPARE(std::get<QString>(replay::openReplay(huge)),
                 QStringLiteral("This file is too large to be a replay."));

        opened = replay::openReplay(dir.filePath(QStringLiteral("missing.vbreplay")));
        QVERIFY(std::get<QString>(opened).startsWith(
            QStringLiteral("The replay could not be opened: ")));
        opened = replay::openReplay(dir.path());
        QVERIFY(std::get<QString>(opened).startsWith(
            QStringLiteral("The replay could not be opened: ")));
    }

    // The sentences are in the player's language: one language stands for all.
    void refusalsTranslated()
    {
        QCOMPARE(i18n::use(QStringLiteral("de")), QStringLiteral("de"));
        const QString damaged = replay::problemText(Problem::Damaged);
        const QString filter = replay::fileFilter();
        i18n::use(QStringLiteral("en"));
        QCOMPARE(damaged, QStringLiteral("Diese Wiederholung ist beschädigt."));
        QCOMPARE(filter, QStringLiteral("Vurod-Bopple-Wiederholungen (*.vbreplay)"));
        QCOMPARE(replay::fileFilter(), QStringLiteral("Vurod Bopple replays (*.vbreplay)"));
    }

    // A save that fails says so, and leaves no file behind.
    void saveFailuresReported_data()
    {
        QTest::addColumn<QString>("path"); // in a fresh folder
        QTest::newRow("a folder that does not exist") << QStringLiteral("gone/game.vbreplay");
        QTest::newRow("a folder that is a file") << QStringLiteral("plain/game.vbreplay");
        QTest::newRow("a folder where the file goes") << QStringLiteral("taken");
    }
    void saveFailuresReported()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
        const auto saved = replay::saveReplay(dir.filePath(path), sample());
        QVERIFY(saved.has_value());
        QVERIFY2(saved->startsWith(QStringLiteral("The replay could not be saved: ")) &&
                     saved->size() > 32,
                 qPrintable(*saved));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({QStringLiteral("plain"), QStringLiteral("taken")}));
    }
};

QTEST_MAIN(TestReplayFile)
#include "tst_replay_file.moc"

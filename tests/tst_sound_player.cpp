// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio/Audio.h"
#include "audio/BackendModule.h"
#include "audio/SoundPlayer.h"
#include "screens/GameListeners.h"
#include "options/Apply.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "support/GameFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <memory>

using audio::Sound;
using audio::SoundPlayer;

namespace {

QString nameOf(Sound sound)
{
    return QString::fromLatin1(audio::soundFileName(sound)).chopped(4);
}

// What the fake voices did, shared by all of them.
struct Log {
    QStringList plays; // "wall@120": the sound and the virtual time it started
    int voicesMade = 0;
    int backendsMade = 0;
    std::int64_t playMs = 100; // how long each sound plays
    platform::ManualClock* clock = nullptr;
    std::vector<class FakeVoice*> voices;
};

class FakeVoice : public audio::Voice {
public:
    FakeVoice(Log& log, Sound sound)
        : log_(log)
        , sound_(sound)
    {
        log_.voices.push_back(this);
    }
    ~FakeVoice() override { std::erase(log_.voices, this); }

    void play() override
    {
        startedAt_ = log_.clock->now();
        log_.plays << QStringLiteral("%1@%2").arg(nameOf(sound_)).arg(startedAt_);
    }
    void stop() override { startedAt_ = -1; }
    bool isPlaying() const override
    {
        return startedAt_ >= 0 && log_.clock->now() < startedAt_ + log_.playMs;
    }
    void setVolume(float loudness) override { volume = loudness; }

    float volume = -1;

private:
    Log& log_;
    Sound sound_;
    std::int64_t startedAt_ = -1;
};

class FakeBackend : public audio::Backend {
public:
    explicit FakeBackend(Log& log)
        : log_(log)
    {
        ++log_.backendsMade;
    }
    bool hasOutput() const override { return true; }
    std::unique_ptr<audio::Voice> voice(Sound sound) override
    {
        ++log_.voicesMade;
        return std::make_unique<FakeVoice>(log_, sound);
    }

private:
    Log& log_;
};

GameEvent told(GameEventKind kind, int player = 0)
{
    return {kind, player, 0, 0};
}

// Lets the event loop run the queued start of what a tick asked for.
void endTick()
{
    QCoreApplication::sendPostedEvents();
}

} // namespace

Q_DECLARE_METATYPE(std::vector<GameEvent>)

// The sound player: events to sounds, each at most once a tick, within a cap
// of voices; mute and volume; nothing loaded while sound is off.
class TestSoundPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    Log log;

    std::unique_ptr<SoundPlayer> makePlayer()
    {
        return std::make_unique<SoundPlayer>(std::make_unique<FakeBackend>(log));
    }

    // The program's sound with fake voices, on at the given volume.
    void soundOn(int volume = 70)
    {
        audio::setBackendMaker([this] { return std::make_unique<FakeBackend>(log); });
        options::Values values;
        values.soundVolume = volume;
        options::apply(values);
        Forms::startingScreen().Show();
        QTRY_VERIFY(audio::player());
    }

    int playingNow() const
    {
        return int(std::count_if(log.voices.begin(), log.voices.end(),
                                 [](const FakeVoice* v) { return v->isPlaying(); }));
    }

    void sendKey(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QCoreApplication::sendEvent(&fx->field(), &press);
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        log = Log{};
        log.clock = &fx->clock();
    }
    void cleanup()
    {
        audio::shutDown();
        audio::setMuted(false);
        audio::setBackendMaker({});
        fx.reset();
    }

    // The sounds of one tick start once control is back in the event loop,
    // each once however many events asked for it.
    void oneTick_data()
    {
        QTest::addColumn<std::vector<GameEvent>>("events");
        QTest::addColumn<QStringList>("played");
        using K = GameEventKind;
        QTest::newRow("13 balls turned by walls")
            << std::vector<GameEvent>(13, told(K::WallHit)) << QStringList{"wall@0"};
        QTest::newRow("a paddle hit and a wall hit")
            << std::vector{told(K::WallHit), told(K::PaddleHit, 1), told(K::WallHit)}
            << QStringList{"paddle1@0", "wall@0"};
        QTest::newRow("both paddles, two balls meeting")
            << std::vector{told(K::PaddleHit, 2), told(K::BallHit), told(K::PaddleHit, 1)}
            << QStringList{"paddle1@0", "paddle2@0", "ball@0"};
        QTest::newRow("go and 13 serves: go alone") << [] {
            std::vector<GameEvent> e{told(K::Go)};
            e.insert(e.end(), 13, told(K::Serve));
            return e;
        }() << QStringList{"go@0"};
        QTest::newRow("a new ball's serve")
            << std::vector{told(K::Serve), told(K::Serve)} << QStringList{"serve@0"};
        QTest::newRow("points by player") << std::vector{told(K::Point, 2), told(K::Point, 1)}
                                          << QStringList{"point1@0", "point2@0"};
        QTest::newRow("countdown digit")
            << std::vector{told(K::Countdown)} << QStringList{"tick@0"};
        QTest::newRow("a win") << std::vector{told(K::GameEnd, 1)} << QStringList{"end@0"};
        QTest::newRow("a tie") << std::vector{told(K::GameEnd, 0)} << QStringList{"tie@0"};
    }
    void oneTick()
    {
        QFETCH(std::vector<GameEvent>, events);
        QFETCH(QStringList, played);
        auto player = makePlayer();
        for (const GameEvent& e : events)
            GameEvents::tell(e);
        QVERIFY2(log.plays.isEmpty(), "a sound started inside the tick");
        endTick();
        QCOMPARE(log.plays, played);
    }

    // Every tick has its own sounds: a wall hit on each of three ticks plays
    // three times, on the busy sound's three voices.
    void ticksInTurn()
    {
        auto player = makePlayer();
        for (int tick = 0; tick < 3; ++tick) {
            GameEvents::tell(told(GameEventKind::WallHit));
            endTick();
            fx->clock().advance(20);
        }
        QCOMPARE(log.plays, (QStringList{"wall@0", "wall@20", "wall@40"}));
        int playing = 0;
        for (auto* v : log.voices)
            playing += v->isPlaying();
        QCOMPARE(playing, 3);
    }

    // However busy play gets, no more than the cap of voices play at once;
    // a hit beyond it is dropped, a point takes the voice of the oldest hit.
    void voiceCap()
    {
        log.playMs = 1000;
        auto player = makePlayer();
        using K = GameEventKind;
        for (int tick = 0; tick < 4; ++tick) {
            for (auto e :
                 {told(K::WallHit), told(K::PaddleHit, 1), told(K::PaddleHit, 2), told(K::BallHit)})
                GameEvents::tell(e);
            endTick();
            QVERIFY2(playingNow() <= SoundPlayer::maxPlaying,
                     qPrintable(QStringLiteral("%1 voices play").arg(playingNow())));
            fx->clock().advance(50);
        }
        QCOMPARE(playingNow(), SoundPlayer::maxPlaying);
        const qsizetype before = log.plays.size();
        GameEvents::tell(told(K::Point, 2));
        endTick();
        QCOMPARE(log.plays.mid(before), QStringList{"point2@200"});
        QCOMPARE(playingNow(), SoundPlayer::maxPlaying);
    }

    // M on the playfield mutes and unmutes; its repeats and chords do not.
    // Muting silences the sound playing then, too, not only those to come.
    void muteKey_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("autoRepeat");
        QTest::addColumn<bool>("muted");
        QTest::newRow("M") << int(Qt::NoModifier) << false << true;
        QTest::newRow("M held: a repeat") << int(Qt::NoModifier) << true << false;
        QTest::newRow("Ctrl+M") << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Shift+M") << int(Qt::ShiftModifier) << false << false;
        QTest::newRow("Alt+M") << int(Qt::AltModifier) << false << false;
    }
    void muteKey()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, autoRepeat);
        QFETCH(bool, muted);
        soundOn();
        fx->startGame(Rules::classicMode());
        endTick();
        log.plays.clear();
        GameEvents::tell(told(GameEventKind::GameEnd, 1));
        endTick();
        const int playing = playingNow(); // the end, and maybe the go still
        QVERIFY(playing >= 1);
        const FieldNote& note = fx->field().Note;
        sendKey(Qt::Key_M, Qt::KeyboardModifiers(modifiers), autoRepeat);
        QCOMPARE(audio::isMuted(), muted);
        QCOMPARE(playingNow(), muted ? 0 : playing);
        // The players see it on the field, and a screen reader hears it.
        QCOMPARE(note.label().isVisible(), muted);
        if (muted) {
            QCOMPARE(note.label().caption(), QStringLiteral("Sound off"));
            QVERIFY(note.notice().isVisible());
            QCOMPARE(note.notice().text(), QStringLiteral("Sound off"));
        }
        log.plays.clear();
        GameEvents::tell(told(GameEventKind::Point, 1));
        endTick();
        QCOMPARE(log.plays.size(), muted ? 0 : 1);
        // A second press unmutes.
        sendKey(Qt::Key_M, Qt::NoModifier, false);
        QCOMPARE(audio::isMuted(), !muted);
        QVERIFY(note.label().isVisible());
        const QString now = muted ? QStringLiteral("Sound on") : QStringLiteral("Sound off");
        QCOMPARE(note.label().caption(), now);
        QCOMPARE(note.notice().text(), now);
    }

    // The note stays for a moment from the last press, paused or not, and the game keeps its
    // time meanwhile.
    void muteNoteGoesAfterAMoment_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::newRow("in play") << false;
        QTest::newRow("paused") << true;
    }
    void muteNoteGoesAfterAMoment()
    {
        QFETCH(bool, paused);
        soundOn();
        fx->startGame(Rules::party()); // no new countdown when a ball is lost
        PingBopple& field = fx->field();
        const FieldNote& note = field.Note;
        if (paused)
            field.setPaused(true);
        const int timeLeft = fx->game().TimeLeft;
        sendKey(Qt::Key_M, Qt::NoModifier, false);
        fx->clock().advance(1000);
        sendKey(Qt::Key_M, Qt::NoModifier, false); // a new note, a new moment
        fx->clock().advance(FieldNote::showMs - 1);
        QVERIFY(note.label().isVisible());
        QCOMPARE(note.label().caption(), QStringLiteral("Sound on"));
        fx->clock().advance(1);
        QVERIFY(!note.label().isVisible());
        QCOMPARE(field.isPaused(), paused);
        // 2.5 s: the clock ticked twice, or not at all while paused.
        QCOMPARE(int(fx->game().TimeLeft), paused ? timeLeft : timeLeft - 2);
        QVERIFY(!field.LabelTime.isVisible());
    }

    // The volume set reaches every voice; at 0 nothing is even started.
    void volume_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("default") << 70;
        QTest::newRow("40") << 40;
        QTest::newRow("100") << 100;
        QTest::newRow("silent") << 0;
    }
    void volume()
    {
        QFETCH(int, percent);
        soundOn(percent);
        QCOMPARE(int(log.voices.size()), log.voicesMade);
        for (auto* v : log.voices)
            QCOMPARE(v->volume, float(percent) / 100.0f);
        GameEvents::tell(told(GameEventKind::WallHit));
        endTick();
        QCOMPARE(log.plays.size(), percent == 0 ? 0 : 1);
    }

    // Sound off: no backend, no voice, nothing listening; on again in
    // Options, the player is made; off, it goes.
    void offLoadsNothing()
    {
        audio::setBackendMaker([this] { return std::make_unique<FakeBackend>(log); });
        options::Values off;
        off.soundEffects = false;
        options::apply(off);
        Forms::startingScreen().Show();
        QTest::qWait(50);
        QCOMPARE(log.backendsMade, 0);
        QCOMPARE(log.voicesMade, 0);
        QVERIFY(!audio::player());
        options::apply(options::Values{});
        QTRY_VERIFY(audio::player());
        QCOMPARE(log.backendsMade, 1);
        options::apply(off);
        QVERIFY(!audio::player());
        QVERIFY(log.voices.empty());
        GameEvents::tell(told(GameEventKind::WallHit));
        endTick();
        QVERIFY(log.plays.isEmpty());
    }

    // The real module with no sound server: silent, one line on stderr, and
    // no wait.
    void noServer()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/vurod-bopple/native");
        QStringList lines;
        static QStringList* heard = nullptr;
        heard = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { *heard << m; });
        QElapsedTimer taken;
        taken.start();
        options::apply(options::Values{});
        Forms::startingScreen().Show();
        QTRY_COMPARE_WITH_TIMEOUT(lines.size(), 1, 5000);
        const qint64 ms = taken.elapsed();
        QTest::qWait(300); // Qt Multimedia's threads have had their say
        qInstallMessageHandler(previous);
        heard = nullptr;
        qunsetenv("PULSE_SERVER");
        QCOMPARE(lines, QStringList{"Sound is off: there is no sound output"});
        QVERIFY(!audio::player());
        // M says so, rather than "Sound on" with nothing to hear.
        fx->startGame(Rules::classicMode());
        sendKey(Qt::Key_M, Qt::NoModifier, false);
        QCOMPARE(fx->field().Note.label().caption(), QStringLiteral("No sound output"));
        sendKey(Qt::Key_M, Qt::NoModifier, false);
        QCOMPARE(fx->field().Note.label().caption(), QStringLiteral("No sound output"));
        QVERIFY2(ms < 1000, qPrintable(QStringLiteral("sound took %1 ms to give up").arg(ms)));
    }
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_sound_player.moc"

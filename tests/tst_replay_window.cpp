// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watching a game again in the replay window, as a player does: from the
// result window, with the window's keys, on the program's clock.

#include "audio/Audio.h"
#include "platform/Runtime.h"
#include "platform/Zoom.h"
#include "replay/FieldPicture.h"
#include "replay/OpenReplay.h"
#include "replay/RecentReplays.h"
#include "replay/ReplayFiles.h"
#include "replay/ReplayText.h"
#include "replay/ReplayWindow.h"
#include "replay/VideoExport.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "support/GameFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Sounds as a backend plays them: counted.
int soundsPlayed = 0;
class CountingVoice : public audio::Voice {
public:
    void play() override { ++soundsPlayed; }
    void stop() override {}
    bool isPlaying() const override { return false; }
    void setVolume(float) override {}
};
class CountingBackend : public audio::Backend {
public:
    bool hasOutput() const override { return true; }
    std::unique_ptr<audio::Voice> voice(audio::Sound) override
    {
        return std::make_unique<CountingVoice>();
    }
};

// The field a plain run of the game draws at `position` of game time.
QImage plainlyDrawn(const Replay& replay, std::int64_t position, int zoom = 100)
{
    Match match = replay::startOf(replay);
    match.advanceTo(replay.startAt() + position, replay.inputs);
    FieldPicture picture;
    picture.show(match);
    return picture.image(zoom);
}

} // namespace

class TestReplayWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // A Party game played with keys to the clock's end; the result window is up.
    void playPartyGame()
    {
        fx->startGame(Rules::party());
        for (int i = 0; i < 30; ++i) {
            fx->at(500 + 2000 * i, [this, i] { fx->press(i % 2 ? Qt::Key_Left : Qt::Key_Right); });
            fx->at(1400 + 2000 * i, [this, i] { fx->press(i % 3 ? Qt::Key_A : Qt::Key_S); });
            fx->at(1900 + 2000 * i, [this, i] {
                fx->release(i % 2 ? Qt::Key_Left : Qt::Key_Right);
                fx->release(i % 3 ? Qt::Key_A : Qt::Key_S);
            });
        }
        fx->clock().advance(62000);
        QVERIFY(fx->result().isVisible());
    }

    void key(int qtKey) { QTest::keyClick(&replayWindow(), Qt::Key(qtKey)); }

private slots:
    void init()
    {
        replay::forgetRecent();
        fx = std::make_unique<GameFixture>();
    }
    void cleanup()
    {
        fx.reset();
        platform::setZoomPercent(100);
    }

    // Watch Replay opens the game just played, playing; Space pauses; Home,
    // Right and End seek at once; the field at 30 s is the one a plain run of
    // the game draws there, pixel for pixel; the end shows the result.
    void watchSeekAndEnd_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
    }
    void watchSeekAndEnd()
    {
        QFETCH(int, zoom);
        platform::setZoomPercent(zoom);
        playPartyGame();
        const Replay& game = *replay::recent().front();
        fx->result().Command3->click();
        ReplayWindow& window = replayWindow();
        QVERIFY(window.isVisible());
        QVERIFY(!fx->result().isVisible());
        QVERIFY(window.isPlaying());
        QCOMPARE(window.duration(), game.duration());

        fx->clock().advance(1000);
        QVERIFY(window.position() >= 990 && window.position() <= 1000);
        key(Qt::Key_Space);
        QVERIFY(!window.isPlaying());
        fx->clock().advance(1000);
        QVERIFY(window.position() <= 1000);

        key(Qt::Key_Home);
        QCOMPARE(window.position(), 0);
        for (int jump = 0; jump < 6; ++jump)
            key(Qt::Key_Right);
        QCOMPARE(window.position(), 30000);
        QVERIFY(window.fieldImage() == plainlyDrawn(game, 30000, zoom));
        key(Qt::Key_Left);
        QCOMPARE(window.position(), 25000);
        QVERIFY(plainlyDrawn(game, 25000, zoom) != plainlyDrawn(game, 30000, zoom));
        QVERIFY(window.fieldImage() == plainlyDrawn(game, 25000, zoom));

        QVERIFY(window.resultLabel()->text().isEmpty());
        key(Qt::Key_End);
        QCOMPARE(window.position(), game.duration());
        QCOMPARE(window.player()->match().hash(), game.result.finalHash);
        QCOMPARE(window.resultLabel()->text(), ReplayText::result(game.result));
        QVERIFY(window.resultLabel()->text().contains(fx->result().Label1.caption().trimmed()));

        // Esc goes back to the result window.
        key(Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QVERIFY(fx->result().isVisible());
    }

    // Hidden by another window taking over (a network game starting), it
    // stops playing: no sound goes on from a window nobody sees.
    void hiddenStopsPlaying()
    {
        playPartyGame();
        fx->result().Command3->click();
        ReplayWindow& window = replayWindow();
        QVERIFY(window.isPlaying());
        window.Hide();
        QVERIFY(!window.isPlaying());
        const std::int64_t at = window.position();
        fx->clock().advance(2000);
        QCOMPARE(window.position(), at);
    }

    // Speeds from a quarter to eight times, by the minus and plus keys, and
    // playing stops at the end.
    void speeds_data()
    {
        QTest::addColumn<int>("steps"); // plus presses from normal speed (minus below 0)
        QTest::addColumn<double>("speed");
        QTest::newRow("1/4") << -2 << 0.25;
        QTest::newRow("1/2") << -1 << 0.5;
        QTest::newRow("1") << 0 << 1.0;
        QTest::newRow("8") << 3 << 8.0;
        QTest::newRow("8, no further") << 5 << 8.0;
        QTest::newRow("1/4, no further") << -4 << 0.25;
    }
    void speeds()
    {
        QFETCH(int, steps);
        QFETCH(double, speed);
        playPartyGame();
        fx->result().Command3->click();
        ReplayWindow& window = replayWindow();
        for (int i = 0; i < std::abs(steps); ++i)
            key(steps < 0 ? Qt::Key_Minus : Qt::Key_Plus);
        QCOMPARE(window.speed(), speed);
        const std::int64_t from = window.position();
        fx->clock().advance(2000);
        QVERIFY2(std::abs(double(window.position() - from) - 2000 * speed) <= 15 * speed,
                 qPrintable(QString::number(window.position() - from)));
        fx->clock().advance(70000 / std::int64_t(speed * 4) * 4 + 1000);
        QCOMPARE(window.position(), window.duration());
        QVERIFY(!window.isPlaying());
        // Play again at the end starts from the beginning.
        key(Qt::Key_P);
        QVERIFY(window.isPlaying());
        QVERIFY(window.position() < 100);
    }

    // The game's sounds play at normal speed only: the countdown and the serve
    // are heard at 1 x, and nothing at 2 x or at a quarter.
    void soundsAtNormalSpeedOnly_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("heard");
        QTest::newRow("1 x") << 0 << true;
        QTest::newRow("2 x") << 1 << false;
        QTest::newRow("1/4 x") << -2 << false;
    }
    void soundsAtNormalSpeedOnly()
    {
        QFETCH(int, steps);
        QFETCH(bool, heard);
        audio::setBackendMaker([] { return std::make_unique<CountingBackend>(); });
        audio::apply(true, 100);
        QTRY_VERIFY(audio::player());
        playPartyGame();
        fx->result().Command3->click();
        for (int i = 0; i < std::abs(steps); ++i)
            key(steps < 0 ? Qt::Key_Minus : Qt::Key_Plus);
        key(Qt::Key_Home);
        QCoreApplication::processEvents(); // the game's own last sounds
        soundsPlayed = 0;
        fx->clock().advance(4000);
        QCoreApplication::processEvents(); // the player plays what a step asked after it
        const int played = soundsPlayed;
        audio::apply(false, 100);
        audio::setBackendMaker({});
        QCOMPARE(played > 0, heard);
    }

    // Without FFmpeg, Export Video... says why it cannot, and nothing else happens.
    void exportWithoutFfmpegSaysWhy()
    {
        playPartyGame();
        fx->result().Command3->click();
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        qputenv("PATH", QFile::encodeName(empty.path()));
        QPushButton* exportButton = nullptr;
        for (auto* button : replayWindow().findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Export Video..."))
                exportButton = button;
        QVERIFY(exportButton);
        exportButton->click();
        const QStringList messages = platform::takeMessages();
        qputenv("PATH", path);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QStringLiteral("FFmpeg")));
        QVERIFY(replayWindow().isVisible());
    }

    // The last ten games are listed, newest first; the close box goes back.
    void recentGamesAndCloseBox()
    {
        for (int game = 0; game < 3; ++game) {
            fx->startGame(Rules::party());
            fx->clock().advance(1500 + 1000 * game);
            fx->press(Qt::Key_Escape);
        }
        QCOMPARE(replay::recent().size(), std::size_t(3));
        fx->result().Command3->click();
        ReplayWindow& window = replayWindow();
        QCOMPARE(window.replay(), replay::recent().front().get());
        window.close();
        QVERIFY(!window.isVisible());
        QVERIFY(fx->result().isVisible());
    }

    // Saved, then opened as the program started with the file opens it: the
    // same game, the same field at 30 s, the same end; Esc to the start screen.
    void savedAndOpened()
    {
        playPartyGame();
        const Replay game = *replay::recent().front();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.vbreplay"));
        QCOMPARE(replay::saveReplay(path, game), std::nullopt);
        fx->result().Command2->click();

        Forms::startingScreen().Hide();
        QVERIFY(replay::openFile(path, [] { Forms::startingScreen().Show(); }));
        ReplayWindow& window = replayWindow();
        QVERIFY(window.isVisible());
        QVERIFY(*window.replay() == game);
        key(Qt::Key_Home);
        for (int jump = 0; jump < 6; ++jump)
            key(Qt::Key_Right);
        QVERIFY(window.fieldImage() == plainlyDrawn(game, 30000));
        key(Qt::Key_End);
        QCOMPARE(window.resultLabel()->text(), ReplayText::result(game.result));
        key(Qt::Key_Escape);
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        QCOMPARE(platform::takeMessages(), QStringList());
    }

    // A file that cannot be watched is refused in words, and the window it was
    // opened from comes back.
    void refusedFileSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notes.vbreplay"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a replay at all");
        file.close();
        Forms::startingScreen().Show();
        Forms::startingScreen().Hide();
        QVERIFY(!replay::openFile(path, [] { Forms::startingScreen().Show(); }));
        QCOMPARE(platform::takeMessages(),
                 QStringList{replay::problemText(ReplayFile::Problem::NotAReplay)});
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
    }
};

QTEST_MAIN(TestReplayWindow)
#include "tst_replay_window.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "input/Drivers.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "replay/RecentReplays.h"
#include "replay/ReplayWindow.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Every game starts as the first one did, whatever time the player spent
// between games and wherever: the second game's first seconds, shown moment by
// moment, are the first game's.
class TestGameStarts : public QObject {
    Q_OBJECT

public:
    enum class Way { PlayAgain, ExitThenPlay, ModeKey, CustomRulesOk, Demo };
    // Where the time between the two games is spent.
    enum class Place {
        Result,
        ModeSelect,
        Options,
        HowToPlay,
        About,
        ReplayWindow,
        PausedField,
        MessageBox
    };
    Q_ENUM(Way)
    Q_ENUM(Place)

private:
    std::unique_ptr<GameFixture> fx;

    // What a player sees of the field at one moment, but the paddles: the
    // first game of the program finds them where the field was drawn, every
    // later one in the middle, where the game before left them.
    struct Look {
        bool digitShown = false;
        QString digit, time, score1, score2;
        std::array<Match::Ball, 13> balls{};

        bool operator==(const Look&) const = default;

        QString text() const
        {
            QString served;
            for (int i = 0; i <= 12; ++i)
                if (balls[std::size_t(i)].visible)
                    served += QString(" %1@%2,%3")
                                  .arg(i)
                                  .arg(balls[std::size_t(i)].left)
                                  .arg(balls[std::size_t(i)].top);
            return QString("digit %1%2, time %3, score %4 : %5, balls%6")
                .arg(digitShown ? digit : QString("-"), digitShown ? "" : " (hidden)", time, score1,
                     score2, served.isEmpty() ? QString(" none") : served);
        }
    };

    static constexpr std::int64_t sampleMs = 50;
    static constexpr std::int64_t watchedMs = 3500; // the countdown and the serve

    Look look()
    {
        PingBopple& f = fx->field();
        Look l;
        l.digitShown = f.LabelTime.isVisible();
        l.digit = f.LabelTime.caption();
        l.time = f.TimeLabel.caption();
        l.score1 = f.PlayerLabel(1).caption();
        l.score2 = f.PlayerLabel(2).caption();
        // A ball out of play is not seen wherever it was left.
        for (int i = 0; i <= 12; ++i)
            if (f.Ball(i).isVisible())
                l.balls[std::size_t(i)] = {f.Ball(i).left(), f.Ball(i).top(), true};
        return l;
    }

    // The field every sampleMs from the start just made, on the program's clock.
    std::vector<Look> watchStart()
    {
        std::vector<Look> looks{look()};
        for (std::int64_t t = sampleMs; t <= watchedMs; t += sampleMs) {
            fx->clock().advance(sampleMs);
            looks.push_back(look());
        }
        return looks;
    }

    void usePlayers(Way way)
    {
        input::Players players;
        if (way == Way::Demo)
            players.drivers = {input::Driver::computer(input::Level::Normal),
                               input::Driver::computer(input::Level::Normal)};
        input::setPlayers(fx->field(), players);
        input::seedComputers(7);
    }

    // From the mode select into a game, the way the row names.
    void startFromModes(Way way)
    {
        MainScreen& modes = Forms::mainScreen();
        QVERIFY(modes.isVisible());
        switch (way) {
        case Way::PlayAgain:
        case Way::ExitThenPlay:
            QTest::mouseClick(&modes, Qt::LeftButton, {}, QPoint(83, 38)); // Classic
            break;
        case Way::ModeKey:
            QTest::keyClick(&modes, Qt::Key_1);
            break;
        case Way::Demo:
            QTest::mouseClick(&modes, Qt::LeftButton, {}, QPoint(83, 110)); // Party
            break;
        case Way::CustomRulesOk: {
            QTest::mouseClick(modes.Label5, Qt::LeftButton);
            Form1& dialog = Forms::form1();
            dialog.Text1->setText("3");
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            break;
        }
        }
        QVERIFY(fx->field().isVisible());
    }

    // From the result window to the mode select.
    void toModes(Way way)
    {
        if (way == Way::ExitThenPlay) {
            QTest::mouseClick(fx->result().Command2, Qt::LeftButton); // Exit
            QTest::mouseClick(Forms::startingScreen().Command1, Qt::LeftButton);
        } else {
            QTest::mouseClick(fx->result().Command1, Qt::LeftButton); // Play Again!
        }
    }

    // Spends `gap` of the program's clock at `place`, from the result window to
    // the mode select.
    void spend(Place place, std::int64_t gap, Way way)
    {
        WinForm& result = fx->result();
        StartingScreen& start = Forms::startingScreen();
        switch (place) {
        case Place::Result:
        case Place::PausedField:
            fx->clock().advance(gap);
            toModes(way);
            break;
        case Place::ModeSelect:
            toModes(way);
            fx->clock().advance(gap);
            break;
        case Place::Options:
            QTest::keyClick(&result, Qt::Key_F2);
            QVERIFY(options::window().isVisible());
            fx->clock().advance(gap);
            QTest::mouseClick(options::window().Command2, Qt::LeftButton); // Close
            QVERIFY(result.isVisible());
            toModes(way);
            break;
        case Place::HowToPlay:
            QTest::mouseClick(result.Command2, Qt::LeftButton);
            QTest::mouseClick(start.Command3, Qt::LeftButton);
            fx->clock().advance(gap);
            QTest::mouseClick(Forms::howToPlay().Command1, Qt::LeftButton); // Back
            QTest::mouseClick(start.Command1, Qt::LeftButton);
            break;
        case Place::About:
            QTest::mouseClick(result.Command2, Qt::LeftButton);
            QTest::mouseClick(start.Command4, Qt::LeftButton);
            fx->clock().advance(gap);
            QTest::mouseClick(&Forms::about(), Qt::LeftButton, {}, QPoint(200, 150));
            QTest::mouseClick(start.Command1, Qt::LeftButton);
            break;
        case Place::ReplayWindow:
            QTest::mouseClick(result.Command3, Qt::LeftButton); // Watch Replay
            QVERIFY(replayWindow().isVisible());
            fx->clock().advance(gap);
            replayWindow().goBack();
            QVERIFY(result.isVisible());
            toModes(way);
            break;
        case Place::MessageBox:
            // Custom Rules' OK with no number of balls: the player reads the
            // message for a while, then fills it in.
            toModes(way);
            QTest::mouseClick(Forms::mainScreen().Label5, Qt::LeftButton);
            Forms::form1().Text1->clear();
            platform::whileMessageShown([this, gap] { fx->clock().advance(gap); });
            QTest::mouseClick(Forms::form1().Command1, Qt::LeftButton);
            platform::whileMessageShown(nullptr);
            QCOMPARE(platform::takeMessages().size(), 1);
            QTest::mouseClick(Forms::form1().Command2, Qt::LeftButton); // Cancel
            break;
        }
        QVERIFY(Forms::mainScreen().isVisible());
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        replay::forgetRecent();
    }
    void cleanup()
    {
        input::setPlayers(fx->field(), {});
        fx.reset();
    }

    void nextGameStartsAsTheFirst_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Place>("place");
        QTest::addColumn<std::int64_t>("gap");
        const std::pair<const char*, Way> ways[] = {{"Play Again!", Way::PlayAgain},
                                                    {"Exit then Play", Way::ExitThenPlay},
                                                    {"mode key", Way::ModeKey},
                                                    {"Custom Rules OK", Way::CustomRulesOk},
                                                    {"demo", Way::Demo}};
        for (const auto& [name, way] : ways)
            for (const std::int64_t gap : {0, 1, 2000, 15000, 70000})
                QTest::addRow("%s after %lld ms", name, static_cast<long long>(gap))
                    << way << Place::Result << gap;
        const std::pair<const char*, Place> places[] = {
            {"mode select", Place::ModeSelect},     {"Options", Place::Options},
            {"How to Play", Place::HowToPlay},      {"About", Place::About},
            {"replay window", Place::ReplayWindow}, {"paused field", Place::PausedField},
            {"message box", Place::MessageBox}};
        for (const auto& [name, place] : places)
            QTest::addRow("15 s on the %s", name) << Way::PlayAgain << place << std::int64_t(15000);
        QTest::addRow("70 s on the paused field, mode key")
            << Way::ModeKey << Place::PausedField << std::int64_t(70000);
    }
    void nextGameStartsAsTheFirst()
    {
        QFETCH(Way, way);
        QFETCH(Place, place);
        QFETCH(std::int64_t, gap);

        usePlayers(way);
        fx->goToModes();
        // Serves that keep the ball in play until the game is ended.
        fx->match().random.seed(1);
        const Random serves = fx->match().random;
        startFromModes(way);
        const std::int64_t firstStart = fx->clock().now();
        const std::vector<Look> first = watchStart();

        // The first game itself: the digit counts from 3, the serve comes at 3 s.
        QCOMPARE(first[500 / sampleMs].digit, "3");
        QVERIFY(first[500 / sampleMs].digitShown);
        QCOMPARE(first[500 / sampleMs].score1, "0");
        QVERIFY(!first[2950 / sampleMs].balls[0].visible);
        QVERIFY(first[3000 / sampleMs].balls[0].visible);

        fx->clock().advance(500);
        if (place == Place::PausedField) {
            fx->press(Qt::Key_P);
            fx->clock().advance(gap);
        }
        fx->press(Qt::Key_Escape);
        QVERIFY(fx->result().isVisible());
        const std::int64_t firstLength = fx->clock().now() - firstStart;

        spend(place, gap, way);
        if (QTest::currentTestFailed())
            return;
        fx->match().random = serves; // the same serves as the first game
        startFromModes(way);
        const std::int64_t secondStart = fx->clock().now();
        const std::vector<Look> second = watchStart();
        for (std::size_t i = 0; i < first.size(); ++i)
            if (second[i] != first[i])
                QFAIL(qPrintable(QString("at %1 ms of the next game the field shows\n   %2\n "
                                         "where the first game showed\n   %3")
                                     .arg(std::int64_t(i) * sampleMs)
                                     .arg(second[i].text(), first[i].text())));

        // Each game's replay holds that game alone, from its own start.
        fx->clock().advance(500);
        fx->press(Qt::Key_Escape);
        const auto& kept = replay::recent();
        QCOMPARE(kept.size(), std::size_t(2));
        QCOMPARE(kept[1]->duration(), firstLength);
        QCOMPARE(kept[0]->duration(), fx->clock().now() - secondStart);
        for (const auto& game : kept)
            QVERIFY(replay::playsOut(*game));
    }

    // Rules the game cannot play never start: the player is told, no game
    // runs and none is kept.
    void badRulesNeverStart()
    {
        fx->goToModes();
        GameSetup rules = MainScreen::party;
        rules.lastBall = 13;
        Forms::mainScreen().Hide();
        PingBopple& f = fx->field();
        f.Show();
        f.startGame(rules);
        QCOMPARE(platform::takeMessages(),
                 QStringList{"These rules cannot be played, so no game was started."});
        QVERIFY(!f.isVisible());
        QVERIFY(Forms::startingScreen().isVisible());
        QVERIFY(!fx->fieldTimersRunning());
        QVERIFY(!f.recording());
        fx->clock().advance(70000);
        QVERIFY(replay::recent().empty());
    }
};

QTEST_MAIN(TestGameStarts)
#include "tst_game_starts.moc"

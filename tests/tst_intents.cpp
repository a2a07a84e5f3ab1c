// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/KeyCodes.h"
#include "screens/PingBopple.h"

#include <QTest>

// Paddle intents are the one way a paddle is driven: the keys go through
// them, and any other driver that uses them moves a paddle exactly as the
// keys would.
using KeyScript = QList<std::pair<int, QString>>;

class TestIntents : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    static int qtKeyFor(int player, PaddleDirection direction)
    {
        if (player == 1)
            return direction == PaddleDirection::Left ? Qt::Key_Left : Qt::Key_Right;
        return direction == PaddleDirection::Left ? Qt::Key_A : Qt::Key_S;
    }

    // Plays a script on a fresh game and tells how the paddle of the first
    // player named moved over each "." (100 ms): "+" right, "-" left, "0" not.
    // Events: "1L+" press player 1 Left, "2R-" release player 2 Right, "P" the pause key.
    QString play(const QStringList& script, bool byKeys)
    {
        fx = std::make_unique<GameFixture>();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        fx->field().edit([&](Match& m) { m.paddleLeft[1] = 2040; });
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        const auto first = std::find_if(script.begin(), script.end(),
                                        [](const QString& e) { return e.at(0).isDigit(); });
        const int player = first->at(0).digitValue();
        QString moves;
        for (const QString& event : script) {
            if (event == ".") {
                const double before = f.Object(player).left();
                fx->clock().advance(100);
                const double after = f.Object(player).left();
                moves += after > before ? '+' : after < before ? '-' : '0';
            } else if (event == "P") {
                fx->press(Qt::Key_P);
            } else {
                const int p = event.at(0).digitValue();
                const auto direction =
                    event.at(1) == 'L' ? PaddleDirection::Left : PaddleDirection::Right;
                const bool down = event.at(2) == '+';
                if (byKeys)
                    down ? fx->press(qtKeyFor(p, direction)) : fx->release(qtKeyFor(p, direction));
                else
                    down ? f.PaddlePress(p, direction) : f.PaddleRelease(p, direction);
            }
        }
        return moves;
    }

private slots:
    void cleanup() { fx.reset(); }

    void intentsDoWhatTheKeysDo_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QString>("moves");
        QTest::newRow("press, release") << QStringList{"1R+", ".", "1R-", "."} << "+0";
        QTest::newRow("the other key's release stops it")
            << QStringList{"1L+", ".", "1R-", "."} << "-0";
        QTest::newRow("the opposite key reverses at once")
            << QStringList{"2L+", ".", "2R+", "."} << "-+";
        QTest::newRow("both held, one released")
            << QStringList{"2L+", "2R+", ".", "2L-", "."} << "+0";
        QTest::newRow("a press while paused does nothing")
            << QStringList{"P", "2R+", ".", "P", "."} << "00";
        QTest::newRow("a release while paused counts")
            << QStringList{"2R+", ".", "P", "2R-", "P", "."} << "+0";
        QTest::newRow("held through a pause goes on after it")
            << QStringList{"1L+", ".", "P", ".", "P", "."} << "-0-";
    }
    void intentsDoWhatTheKeysDo()
    {
        QFETCH(QStringList, script);
        QFETCH(QString, moves);
        QCOMPARE(play(script, true), moves);
        QCOMPARE(play(script, false), moves);
    }

    // The playfield reads its paddle keys through its key map: another map
    // moves the paddles by other keys, and the standard keys then do nothing.
    void keysGoThroughTheKeyMap()
    {
        fx = std::make_unique<GameFixture>();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        f.paddleKeys = [](const KeyStroke& key) -> std::optional<PaddleIntent> {
            if (key.keyCode == platform::vbKeyA + ('K' - 'A'))
                return PaddleIntent{2, PaddleDirection::Left};
            if (key.keyCode == platform::vbKeyA + ('L' - 'A'))
                return PaddleIntent{2, PaddleDirection::Right};
            return std::nullopt;
        };
        fx->press(Qt::Key_S);
        fx->clock().advance(100);
        QCOMPARE(f.Object(2).left(), 2040.0);
        fx->release(Qt::Key_S);
        fx->press(Qt::Key_K);
        fx->clock().advance(100);
        QVERIFY(f.Object(2).left() < 2040);
        fx->release(Qt::Key_K);
        QVERIFY(!fx->match().timer(MatchTimers::Timer2).isEnabled());
        fx->press(Qt::Key_Escape); // the game's own keys stay the game's
        QVERIFY(!f.isVisible());
    }

    // Whatever drives it, a paddle never passes a wall.
    void intentsNeverPassTheWalls_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<int>("direction");
        QTest::newRow("top, left") << 1 << int(PaddleDirection::Left);
        QTest::newRow("top, right") << 1 << int(PaddleDirection::Right);
        QTest::newRow("bottom, left") << 2 << int(PaddleDirection::Left);
        QTest::newRow("bottom, right") << 2 << int(PaddleDirection::Right);
    }
    void intentsNeverPassTheWalls()
    {
        QFETCH(int, player);
        QFETCH(int, direction);
        fx = std::make_unique<GameFixture>();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        f.PaddlePress(player, PaddleDirection(direction));
        for (int n = 0; n < 100; ++n) {
            fx->clock().advance(50);
            const double left = f.Object(player).left();
            QVERIFY(left >= 375 && left + 735 <= 4440);
        }
    }

    // Only a change of what a player holds is an input: a held key's
    // auto-repeat (a press every 33 ms here) is not recorded, and the game
    // goes exactly as if every repeat had been applied (the network game's
    // own judgement is tested with it).
    // Events at moments from the start: "L+" / "L-" player 1's Left down / up,
    // "L*" its auto-repeat until the next event, "P" the pause key, "" none.
    void autoRepeatIsNoInput_data()
    {
        QTest::addColumn<KeyScript>("script");
        QTest::addColumn<int>("recorded"); // inputs in the replay
        QTest::newRow("held in play")
            << KeyScript{{3500, "L+"}, {3533, "L*"}, {4500, "L-"}, {5000, ""}} << 2;
        // The serve stops the paddle: the first repeat after it starts it again.
        QTest::newRow("held through the serve")
            << KeyScript{{2500, "L+"}, {2533, "L*"}, {4000, "L-"}, {4500, ""}} << 3;
        QTest::newRow("held across a pause")
            << KeyScript{{3500, "L+"}, {3533, "L*"}, {4000, "P"},  {4001, "L*"},
                         {5000, "P"},  {5001, "L*"}, {5500, "L-"}, {6000, ""}}
            << 4;
        // Pressed while paused it does nothing: the first repeat after the
        // pause starts the paddle.
        QTest::newRow("pressed while paused")
            << KeyScript{{3500, "P"},  {3600, "L+"}, {3633, "L*"}, {4500, "P"},
                         {4501, "L*"}, {5000, "L-"}, {5500, ""}}
            << 4;
    }
    void autoRepeatIsNoInput()
    {
        QFETCH(KeyScript, script);
        QFETCH(int, recorded);

        // The keys on the field; each key and repeat also applied to a copy of
        // the match as it stands, which takes every press.
        fx = std::make_unique<GameFixture>();
        PingBopple& f = fx->field();
        f.Show();
        const std::int64_t start = fx->clock().now();
        f.startGame(Rules::party().setup());
        Match everyPress = f.match();
        const auto key = [&](const Match::Input& input) {
            // The field's timers due at this moment have run before the key.
            everyPress.advanceTo(fx->clock().now() - start);
            everyPress.apply(input);
        };
        const Match::Input left{Match::Input::Press, 1, PaddleDirection::Left};
        bool repeating = false;
        for (const auto& [moment, event] : script) {
            while (repeating && fx->clock().now() + 33 < start + moment) {
                fx->clock().advance(33);
                fx->press(Qt::Key_Left, true);
                key(left);
            }
            fx->clock().advance(start + moment - fx->clock().now());
            repeating = event == "L*";
            if (event == "P") {
                fx->press(Qt::Key_P);
                key({Match::Input::Pause});
            } else if (event == "L+") {
                fx->press(Qt::Key_Left);
                key(left);
            } else if (event == "L-") {
                fx->release(Qt::Key_Left);
                key({Match::Input::Release, 1});
            }
        }
        everyPress.advanceTo(fx->clock().now() - start);
        QCOMPARE(f.match().hash(), everyPress.hash());
        QVERIFY(f.recording());
        QCOMPARE(int(f.recording()->inputs.size()), recorded);
    }
};

QTEST_MAIN(TestIntents)
#include "tst_intents.moc"

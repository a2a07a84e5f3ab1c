// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/ValuesText.h"

#include "input/Drivers.h"
#include "input/KeyBindings.h"
#include "input/KeyNames.h"
#include "options/Settings.h"
#include "platform/KeyCodes.h"
#include "screens/PingBopple.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

using input::BothPlayersKeys;
using input::PlayerKeys;

// Registers the two types with Qt's meta-type system so they can be columns of the data-driven
// tests below and be fetched with QFETCH.
Q_DECLARE_METATYPE(PlayerKeys)
Q_DECLARE_METATYPE(PaddleDirection)

namespace input {
// QCOMPARE finds this overload by argument-dependent lookup in the type's namespace, so a failing
// comparison of two bindings prints each one in its settings text, such as "AC08 AC09", rather
// than raw bytes.
char* toString(const PlayerKeys& keys)
{
    // QTest::toString allocates the returned C string, and QTest frees it after printing.
    return QTest::toString(playerKeysText(keys));
}
} // namespace input

namespace {

// Warning lines printed while one is alive.
class Warnings {
public:
    // Each new instance clears the shared list before it installs record. Lines left by an earlier
    // test therefore never show up in a later one.
    Warnings()
    {
        lines.clear();
        // The handler in place is kept so the destructor can put it back. While an instance lives,
        // no warning reaches that handler.
        previous = qInstallMessageHandler(record);
    }
    ~Warnings() { qInstallMessageHandler(previous); }
    // Static because a Qt message handler is a plain function with no object to write into. It
    // also outlives the instance, so a test can read it after the instance's scope has closed.
    static inline QStringList lines;

private:
    static inline QtMessageHandler previous = nullptr;
    // Only QtWarningMsg lines are kept. Debug, info, critical and fatal messages are dropped here
    // and not passed on.
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            lines << text;
    }
};

// Callers pass only text known to parse, such as "AC08 AC09", because the optional is dereferenced
// without a check.
PlayerKeys keysOf(const char* text)
{
    return *input::parsePlayerKeys(QString::fromLatin1(text));
}

} // namespace

// Each player's paddle keys: bound by physical key, checked against the
// game's keys and each other, kept in the settings file, and heard on the
// playfield by the key's place on the keyboard.
class TestKeyBindings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Created only by the tests that need a running playfield, and dropped in cleanup so each test
    // starts with a fresh game.
    std::unique_ptr<GameFixture> fx;

    // A key event as the window system sends it: its code in the layout and
    // the physical key's scan code.
    void send(QEvent::Type type, int qtKey, const char* keyName)
    {
        // A null name sends scan code 0, a key event with no physical place. A name the current
        // layout does not know gives 0 as well, which the next check turns into a failure.
        const quint32 scanCode = keyName ? input::keynames::scanCodeOf(keyName) : 0;
        // On failure QVERIFY returns from send only, so no event is sent; the test is still marked
        // failed.
        QVERIFY(!keyName || scanCode != 0);
        // Arguments are type, key code, modifiers, native scan code, native virtual key and native
        // modifiers. Only the key code and scan code vary.
        QKeyEvent event(type, qtKey, Qt::NoModifier, scanCode, 0, 0);
        QApplication::sendEvent(&fx->field(), &event);
    }

private slots:
    // Key names and labels below assume the US layout. cleanup restores it because layout()
    // switches to "fr".
    void initTestCase() { input::keynames::useLayout("us"); }
    void init()
    {
        // A fresh temporary directory per test, so settings files written by one row never feed
        // the next.
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
    }
    void cleanup()
    {
        fx.reset();
        input::keynames::useLayout("us");
    }

    // The settings text: exactly what is written is read back; anything else,
    // a half binding among it, is not a binding.
    void text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // "default" is the whole text for the standard binding. The last row shows the word is
        // matched case-sensitively.
        QTest::newRow("standard keys") << "default" << true;
        QTest::newRow("two keys") << "AC08 AC09" << true;
        QTest::newRow("arrow and shift") << "LEFT LFSH" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("unbound right") << "AC08" << false;
        // Refused although "AC08" is a name, since reading must give back exactly the written text
        // and the trailing space could not survive.
        QTest::newRow("unbound right, space kept") << "AC08 " << false;
        QTest::newRow("unbound left") << " AC09" << false;
        QTest::newRow("two spaces") << "AC08  AC09" << false;
        QTest::newRow("three keys") << "AC08 AC09 AC10" << false;
        QTest::newRow("not a key name") << "AC-8 AC09" << false;
        QTest::newRow("not ASCII") << QString::fromUtf8("AÇ08 AC09") << false;
        QTest::newRow("name too long") << "ABCDEFGHI AC09" << false;
        QTest::newRow("standard, other case") << "Default" << false;
    }
    void text()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        const auto keys = input::parsePlayerKeys(text);
        // Validity alone is not enough: every accepted text must also be written back identically,
        // which checks both directions at once.
        QCOMPARE(keys.has_value(), valid);
        if (keys)
            QCOMPARE(input::playerKeysText(*keys), text);
    }

    // The one check of capture and loader: a player's direction takes a key
    // or is refused with the reason; taken, the other direction keeps its key.
    void rebinding_data()
    {
        QTest::addColumn<PlayerKeys>("player1");
        QTest::addColumn<PlayerKeys>("player2");
        QTest::addColumn<int>("player");
        QTest::addColumn<PaddleDirection>("direction");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<PlayerKeys>("after"); // the player's keys once taken

        // A default-constructed PlayerKeys is the standard binding. From the rows below, that is
        // Left/Right for player 1 and A/S (AC01/AC02) for player 2.
        const PlayerKeys standard;
        const PlayerKeys kl = keysOf("AC08 AC09");
        const auto left = PaddleDirection::Left, right = PaddleDirection::Right;
        // Only the chosen direction changes. Player 2's right stays AC02, so the result is "AC08
        // AC02".
        QTest::newRow("player 2 left to K, S stays") << standard << standard << 2 << left << "AC08"
                                                     << "" << keysOf("AC08 AC02");
        QTest::newRow("player 1 right to L, Left stays")
            << standard << standard << 1 << right << "AC09"
            << "" << keysOf("LEFT AC09");
        // Binding a key to the slot it already holds is not a duplicate. Nothing is refused, and
        // the keys come back unchanged.
        QTest::newRow("a key to itself") << standard << kl << 2 << left << "AC08"
                                         << "" << kl;
        QTest::newRow("Shift alone") << standard << standard << 1 << left << "LFSH"
                                     << "" << keysOf("LFSH RGHT");
        // Reasons name the key by its label in the current layout ("K"), not by its settings name
        // ("AC08").
        QTest::newRow("duplicate within a player") << standard << kl << 2 << right << "AC08"
                                                   << "K is already player 2's left key" << kl;
        QTest::newRow("player 2's standard key for player 1")
            << standard << standard << 1 << left << "AC01"
            << "A is already player 2's left key" << standard;
        QTest::newRow("player 1's standard key for player 2")
            << standard << standard << 2 << right << "RGHT"
            << "Right is already player 1's right key" << standard;
        QTest::newRow("same key for both players")
            << standard << kl << 1 << right << "AC09"
            << "L is already player 2's right key" << standard;
        // The game's own keys and the desktop's keys are refused whichever player asks.
        QTest::newRow("Esc") << standard << standard << 1 << left << "ESC"
                             << "Esc is the game's back key" << standard;
        QTest::newRow("P") << standard << standard << 2 << left << "AD10"
                           << "P is the game's pause key" << standard;
        QTest::newRow("Pause") << standard << standard << 2 << left << "PAUS"
                               << "Pause is the game's pause key" << standard;
        QTest::newRow("F2") << standard << standard << 1 << right << "FK02"
                            << "F2 is the game's Options key" << standard;
        QTest::newRow("F11") << standard << kl << 2 << right << "FK11"
                             << "F11 is the game's full screen key" << kl;
        QTest::newRow("Super") << standard << standard << 1 << left << "LWIN"
                               << "Left Super belongs to the desktop" << standard;
        QTest::newRow("Caps Lock")
            << standard << standard << 1 << left << "CAPS"
            << "Caps Lock is a lock key: it changes what other keys type" << standard;
        QTest::newRow("no such key") << standard << standard << 1 << left << "ZZZZ"
                                     << "ZZZZ is not a key of this keyboard" << standard;
        // Only a key's own name is accepted. "LatQ" is refused even though it is an alias for a
        // key.
        QTest::newRow("an alias, not the key's name")
            << standard << standard << 1 << left << "LatQ"
            << "LatQ is not a key of this keyboard" << standard;
    }
    void rebinding()
    {
        QFETCH(PlayerKeys, player1);
        QFETCH(PlayerKeys, player2);
        QFETCH(int, player);
        QFETCH(PaddleDirection, direction);
        QFETCH(QString, key);
        QFETCH(QString, refusal);
        QFETCH(PlayerKeys, after);
        const BothPlayersKeys keys{player1, player2};
        const auto why = input::refusal(keys, player, direction, key);
        // value_or(QString()) lets an empty expected refusal stand for "accepted".
        QCOMPARE(why.value_or(QString()), refusal);
        if (!why) {
            // Index player - 1 is the player being rebound, and 2 - player is the other player.
            // For player 2 that is indexes 1 and 0; for player 1 it is 0 and 1.
            const BothPlayersKeys next = input::rebound(keys, player, direction, key);
            QCOMPARE(next[std::size_t(player - 1)], after);
            // A rebinding must never touch the other player's keys.
            QCOMPARE(next[std::size_t(2 - player)], keys[std::size_t(2 - player)]);
        }
    }

    // Labels and the standard keys' places follow the layout; a binding keeps
    // its place: on AZERTY the key where QWERTY has A shows Q.
    void layout()
    {
        // Switched to AZERTY. cleanup switches back to "us".
        input::keynames::useLayout("fr");
        QCOMPARE(input::keynames::label("AC01"), QString("Q"));
        QCOMPARE(input::keynames::label("AD01"), QString("A"));
        QCOMPARE(input::keynames::label("RTSH"), QString("Right Shift"));
        QCOMPARE(input::keynames::label("KP4"), QString("Keypad Left"));
        const BothPlayersKeys keys{PlayerKeys{}, keysOf("AC01 AC02")};
        QCOMPARE(input::keyLabel(keys, 2, PaddleDirection::Left), QString("Q"));
        // Player 1 still has the standard keys, whose right key is labelled "Right".
        QCOMPARE(input::keyLabel(keys, 1, PaddleDirection::Right), QString("Right"));
        // Player 2's standard A is typed by another key here.
        QCOMPARE(input::physicalKey({}, 2, PaddleDirection::Left), QString("AD01"));
        // AD01 is therefore refused for player 1, even though under US it would be a free letter.
        QCOMPARE(input::refusal({}, 1, PaddleDirection::Left, "AD01"),
                 std::optional<QString>("A is already player 2's left key"));
    }

    // Bindings go into the settings file as key names and come back the same.
    void savedAndLoaded()
    {
        const QString path = home->filePath("settings.ini");
        options::Settings settings;
        settings.load(path);
        options::Values values;
        // Both players get non-standard keys, so neither line can come from defaults.
        values.players.keys = {keysOf("LFSH LCTL"), keysOf("AC08 AC09")};
        // Catches any warning from saving or loading. The test ends by requiring that there were
        // none.
        Warnings warnings;
        QVERIFY(settings.change(values));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Prints the whole file if either line is missing.
        QVERIFY2(text.contains("player1=LFSH LCTL\n") && text.contains("player2=AC08 AC09\n"),
                 text.constData());
        options::Settings again;
        again.load(path);
        QCOMPARE(again.values(), values);

        // Going back to the standard keys must save and reload equal as well, not only custom
        // bindings.
        values.players.keys[0] = {};
        QVERIFY(settings.change(values));
        again.load(path);
        QCOMPARE(again.values(), values);
        QCOMPARE(Warnings::lines, QStringList());
    }

    // A file whose bindings this keyboard cannot have: that player's standard
    // keys, one line naming why; the other player keeps theirs.
    void badBindingsInFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<PlayerKeys>("player1");
        QTest::addColumn<PlayerKeys>("player2");
        QTest::addColumn<QString>("warning");
        const PlayerKeys standard;
        QTest::newRow("a name no key has")
            << QByteArray("[keys]\nplayer2=ZZZZ AC09\n") << standard << standard
            << "keys/player2: ZZZZ is not a key of this keyboard; player 2's default keys hold";
        // A value that does not parse at all gets the generic invalid-value warning. Player 2's
        // valid line is still kept.
        QTest::newRow("not a binding at all")
            << QByteArray("[keys]\nplayer1=AC08,AC09\nplayer2=AC08 AC09\n") << standard
            << keysOf("AC08 AC09")
            << "keys/player1 has a value that is not valid; its default holds";
        QTest::newRow("one key twice")
            << QByteArray("[keys]\nplayer1=AC08 AC08\n") << standard << standard
            << "keys/player1: K is already player 1's right key; player 1's default keys hold";
        QTest::newRow("a game key")
            << QByteArray("[keys]\nplayer2=FK11 AC09\n") << standard << standard
            << "keys/player2: F11 is the game's full screen key; player 2's default keys hold";
        // When both players claim L, player 1 keeps its keys and player 2 falls back to its
        // defaults.
        QTest::newRow("a key of both players: player 2 gives way")
            << QByteArray("[keys]\nplayer1=AC08 AC09\nplayer2=AC09 AC10\n") << keysOf("AC08 AC09")
            << standard
            << "keys/player2: L is already player 1's right key; player 2's default keys hold";
        QTest::newRow("player 2's standard key for player 1")
            << QByteArray("[keys]\nplayer1=AC01 AC09\n") << standard << standard
            << "keys/player1: A is already player 2's left key; player 1's default keys hold";
    }
    void badBindingsInFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(PlayerKeys, player1);
        QFETCH(PlayerKeys, player2);
        QFETCH(QString, warning);
        const QString path = home->filePath("settings.ini");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // The raw bytes are written exactly as each row gives them, bypassing Settings so that bad
        // content can reach load.
        out.write(file);
        out.close();
        options::Settings settings;
        {
            // Scoped around load alone, so the recorded lines are just load's warnings. The static
            // list is still readable after the scope closes.
            Warnings warnings;
            settings.load(path);
        }
        QCOMPARE(settings.values().players.keys[0], player1);
        QCOMPARE(settings.values().players.keys[1], player2);
        // Exactly one warning, prefixed by the file path and ": ".
        QCOMPARE(Warnings::lines, QStringList(path + ": " + warning));
    }

    // On the playfield a bound key is heard by its place, whatever it types;
    // the player's old standard key no longer moves the paddle, and a player
    // with standard keys is heard by key code as always.
    void physicalMatching_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("keyName"); // empty: no scan code
        QTest::addColumn<int>("movesPlayer"); // 0: no paddle
        QTest::addColumn<int>("sign");        // -1 left, +1 right
        QTest::newRow("K moves player 2 left") << int(Qt::Key_K) << "AC08" << 2 << -1;
        QTest::newRow("L moves player 2 right") << int(Qt::Key_L) << "AC09" << 2 << 1;
        // Matched by scan code: the key at K's place moves player 2 even when the layout makes it
        // type Z.
        QTest::newRow("K's place typing another letter") << int(Qt::Key_Z) << "AC08" << 2 << -1;
        QTest::newRow("A no longer") << int(Qt::Key_A) << "AC01" << 0 << 0;
        QTest::newRow("S no longer") << int(Qt::Key_S) << "AC02" << 0 << 0;
        // With no scan code a bound key is not heard, since a bound player is matched by place
        // only.
        QTest::newRow("K by key code alone") << int(Qt::Key_K) << "" << 0 << 0;
        QTest::newRow("player 1's Left, standard") << int(Qt::Key_Left) << "LEFT" << 1 << -1;
        // A player on standard keys is matched by key code, so a missing scan code does not
        // matter.
        QTest::newRow("player 1's Right without a scan code") << int(Qt::Key_Right) << "" << 1 << 1;
    }
    void physicalMatching()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, keyName);
        QFETCH(int, movesPlayer);
        QFETCH(int, sign);
        fx = std::make_unique<GameFixture>();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        input::Players players;
        players.keys[1] = keysOf("AC08 AC09");
        input::setPlayers(f, players);
        // Both paddles start mid-field at 2040, so a move in either direction shows, and so does a
        // move of the wrong paddle.
        fx->field().edit([&](Match& m) { m.paddleLeft[1] = 2040; });
        fx->field().edit([&](Match& m) { m.paddleLeft[2] = 2040; });
        const QByteArray name = keyName.toLatin1();
        send(QEvent::KeyPress, qtKey, keyName.isEmpty() ? nullptr : name.constData());
        fx->clock().advance(100);
        send(QEvent::KeyRelease, qtKey, keyName.isEmpty() ? nullptr : name.constData());
        for (int player = 1; player <= 2; ++player) {
            const double moved = f.Object(player).left() - 2040;
            const int expected = player == movesPlayer ? sign : 0;
            // The sign of the movement: a move of -15 gives 0 - 1 = -1, no move gives 0, and any
            // rightward move gives 1.
            QVERIFY2((moved > 0) - (moved < 0) == expected,
                     qPrintable(QString("player %1's paddle moved %2").arg(player).arg(moved)));
        }
    }

    // The computer playing for a player takes that player's bound keys away too.
    void keysOfComputerPlayerIgnored()
    {
        fx = std::make_unique<GameFixture>();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        input::Players players;
        // Player 2 is driven by the computer while still holding bound keys.
        players.drivers[1] = input::Driver::computer(input::Level::Easy);
        players.keys[1] = keysOf("AC08 AC09");
        input::setPlayers(f, players);
        // The key map is called directly with a stroke of key code and scan code. Player 2's bound
        // K yields no intent, while player 1's Left still does.
        QVERIFY(!f.paddleKeys({'K', input::keynames::scanCodeOf("AC08")}));
        QVERIFY(f.paddleKeys({platform::vbKeyLeft, input::keynames::scanCodeOf("LEFT")}));
    }
};

// The test class is declared in this .cpp, so its moc output is included at the end.
QTEST_MAIN(TestKeyBindings)
#include "tst_key_bindings.moc"

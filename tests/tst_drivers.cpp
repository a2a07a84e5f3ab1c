// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "input/Drivers.h"
#include "options/Settings.h"
#include "support/GameFixture.h"

#include "platform/KeyCodes.h"
#include "screens/PingBopple.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using input::Driver;
using input::Level;

// Registering Driver and std::optional<Driver> as metatypes lets them be QTest data columns and be
// read back with QFETCH.
Q_DECLARE_METATYPE(input::Driver)
Q_DECLARE_METATYPE(std::optional<input::Driver>)

// Who drives each paddle: the setting, and what it leaves to the keys.
class TestDrivers : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

private slots:
    // Dropping the GameFixture after each row means no row sees the field of the row before. It is
    // only ever created in keysOfEachDriver, so in settingsText the reset has nothing to free.
    void cleanup() { fx.reset(); }

    // The settings file's text for a driver: exactly what is written is read
    // back; anything else leaves the player at the keyboard, with one line.
    void settingsText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::optional<Driver>>("expected"); // none: not valid
        // This id is used bare and again with "#2" appended, so both rows check that whatever
        // follows "gamepad " comes back as the same id.
        const auto pad = QByteArrayLiteral("030000005e0400008e02000014010000");
        QTest::newRow("keyboard") << QByteArray("keyboard") << std::optional(Driver::keyboard());
        QTest::newRow("computer easy")
            << QByteArray("computer easy") << std::optional(Driver::computer(Level::Easy));
        QTest::newRow("computer normal")
            << QByteArray("computer normal") << std::optional(Driver::computer(Level::Normal));
        QTest::newRow("computer hard")
            << QByteArray("computer hard") << std::optional(Driver::computer(Level::Hard));
        QTest::newRow("a pad") << "gamepad " + pad
                               << std::optional(Driver::gamepad(QString::fromLatin1(pad)));
        QTest::newRow("a second pad of a kind")
            << "gamepad " + pad + "#2"
            << std::optional(Driver::gamepad(QString::fromLatin1(pad + "#2")));
        // A default optional marks the row as one that must be refused: player 2 falls back to the
        // keyboard and the warning below is expected.
        const std::optional<Driver> bad;
        QTest::newRow("no level") << QByteArray("computer") << bad;
        QTest::newRow("a level we do not have") << QByteArray("computer expert") << bad;
        // The text must match exactly. Different capitals or a doubled space are refused, not
        // tidied up.
        QTest::newRow("capitals") << QByteArray("Computer Hard") << bad;
        QTest::newRow("two spaces") << QByteArray("computer  hard") << bad;
        QTest::newRow("no pad") << QByteArray("gamepad ") << bad;
        QTest::newRow("a pad id with a path in it") << QByteArray("gamepad ../../x") << bad;
        // The id here is 65 plain letters with no other fault, so only its length can make it
        // invalid.
        QTest::newRow("a pad id too long") << "gamepad " + QByteArray(65, 'a') << bad;
        QTest::newRow("a mouse") << QByteArray("mouse") << bad;
        QTest::newRow("empty") << QByteArray() << bad;
    }
    void settingsText()
    {
        QFETCH(QByteArray, text);
        QFETCH(std::optional<Driver>, expected);
        QTemporaryDir home;
        const QString path = home.filePath(QStringLiteral("settings.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[controls]\nplayer1=computer easy\nplayer2=" + text + "\n");
        file.close();
        // The expected warning is registered before load so it is consumed. failOnWarning then
        // fails the row on any other warning, including a warning for text that should have been
        // accepted.
        if (!expected)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("controls/player2 has a value that is not "
                                                    "valid; its default holds"));
        QTest::failOnWarning(QRegularExpression("."));

        options::Settings settings;
        settings.load(path);
        const input::Players& players = settings.values().players;
        QCOMPARE(players.drivers[0], Driver::computer(Level::Easy));
        QCOMPARE(players.drivers[1], expected.value_or(Driver::keyboard()));
        // Turning the parsed driver back into text must give the input bytes exactly, so every
        // accepted form round-trips.
        if (expected)
            QCOMPARE(input::driverText(*expected), QString::fromLatin1(text));
    }

    // A player whom the computer plays for has no keys; one with a pad keeps
    // them, so a pad that goes missing leaves them a way to play.
    void keysOfEachDriver_data()
    {
        QTest::addColumn<Driver>("driver");
        QTest::addColumn<bool>("keysDrive");
        QTest::newRow("keyboard") << Driver::keyboard() << true;
        QTest::newRow("gamepad") << Driver::gamepad(QStringLiteral("0300abc")) << true;
        QTest::newRow("computer") << Driver::computer(Level::Hard) << false;
    }
    void keysOfEachDriver()
    {
        QFETCH(Driver, driver);
        QFETCH(bool, keysDrive);
        // There is no init in this class, so each row builds its own fixture here and cleanup
        // drops it.
        fx = std::make_unique<GameFixture>();
        PingBopple& f = fx->field();
        input::Players players;
        players.drivers[1] = driver;
        // Only player 2's driver changes; player 1 keeps whatever a default-built Players gives.
        input::setPlayers(f, players);
        // paddleKeys gives a value only when the key is bound to a paddle. Left stays bound to
        // player 1 whatever player 2's driver is.
        QVERIFY2(f.paddleKeys({platform::vbKeyLeft}), "player 1's keys drive their paddle");
        // S and A belong to player 2. They stay bound for the keyboard and gamepad rows and go
        // unbound only when the computer drives.
        QCOMPARE(f.paddleKeys({platform::vbKeyS}).has_value(), keysDrive);
        QCOMPARE(f.paddleKeys({platform::vbKeyA}).has_value(), keysDrive);
    }
};

QTEST_MAIN(TestDrivers)
#include "tst_drivers.moc"

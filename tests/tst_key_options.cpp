// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"

#include "input/KeyBindings.h"
#include "input/KeyNames.h"
#include "options/Apply.h"
#include "options/KeyTest.h"
#include "options/Options.h"
#include "platform/Zoom.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/StartingScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The Options window's players and keys as a player uses them, the key test, and the
// instructions that name the keys.
class TestKeyOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<GameFixture> fx;

    static void activate(QWidget& window)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("%s did not become active", qPrintable(window.objectName()));
    }

    static Options& openOptions()
    {
        Forms::pingBopple();
        activate(Forms::startingScreen());
        keys::type(Qt::Key_F2);
        activate(options::window());
        return options::window();
    }

    template <class W = QAbstractButton> static W* control(const QString& name)
    {
        for (auto* widget : options::window().findChildren<W*>())
            if (widget->accessibleName() == name)
                return widget;
        return nullptr;
    }

    // A key as the window system sends it to the focused control: its code in
    // the layout, the physical key's scan code (none for an empty name).
    static void key(QWidget* to, QEvent::Type type, int qtKey, const QString& name,
                    quint64 timestamp = 0)
    {
        QKeyEvent event(type, qtKey, Qt::NoModifier, input::keynames::scanCodeOf(name), 0, 0);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(to, &event);
    }

    static const input::BothPlayersKeys& keysInEffect()
    {
        return options::settings().values().players.keys;
    }

private slots:
    void initTestCase() { input::keynames::useLayout("us"); }
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
        options::settings().load();
        platform::setZoomPercent(100);
        fx = std::make_unique<GameFixture>();
    }
    void cleanup()
    {
        fx.reset();
        home.reset();
    }

    // A key button takes the next key pressed, Tab and Esc included: Esc
    // cancels and leaves the window open; a refused key is named in the window.
    void capture_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<QString>("keys");    // player 2's, as saved
        QTest::addColumn<QString>("caption"); // of the button afterwards
        QTest::addColumn<QString>("message");
        QTest::newRow("K") << int(Qt::Key_K) << "AC08"
                           << "AC08 AC02"
                           << "Player 2 left: K"
                           << "";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "TAB"
                             << "TAB AC02"
                             << "Player 2 left: Tab"
                             << "";
        QTest::newRow("Esc cancels") << int(Qt::Key_Escape) << "ESC"
                                     << "default"
                                     << "Player 2 left: A"
                                     << "";
        QTest::newRow("a game key") << int(Qt::Key_F11) << "FK11"
                                    << "default"
                                    << "Player 2 left: A"
                                    << "F11 is the game's full screen key.";
        QTest::newRow("player 1's key") << int(Qt::Key_Left) << "LEFT"
                                        << "default"
                                        << "Player 2 left: A"
                                        << "Left is already player 1's left key.";
        QTest::newRow("a key without a place")
            << int(Qt::Key_K) << ""
            << "default"
            << "Player 2 left: A"
            << "That key cannot be used: the keyboard does not say which key it is.";
    }
    void capture()
    {
        QFETCH(int, qtKey);
        QFETCH(QString, keyName);
        QFETCH(QString, keys);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        Options& o = openOptions();
        QAbstractButton* button = control("Player 2 left: A");
        QVERIFY(button);
        button->setFocus();
        keys::type(Qt::Key_Space);
        QCOMPARE(button->text(), QString("Player 2 left: press a key"));
        QVERIFY(o.capturing());
        key(button, QEvent::KeyPress, qtKey, keyName);
        key(button, QEvent::KeyRelease, qtKey, keyName);
        QVERIFY(!o.capturing());
        QCOMPARE(input::playerKeysText(keysInEffect()[1]), keys);
        QCOMPARE(input::playerKeysText(keysInEffect()[0]), QString("default"));
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->accessibleName(), caption);
        QCOMPARE(o.Message->text(), message);
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
        QCOMPARE(QApplication::focusWidget(), button);
        // Saved at once.
        options::Settings saved;
        saved.load(options::settings().path());
        QCOMPARE(input::playerKeysText(saved.values().players.keys[1]), keys);
    }

    // Each player's driver from a list; a pad chosen but not plugged in stays
    // the choice, shown as such.
    void drivers()
    {
        openOptions();
        auto* player2 = control<QComboBox>("Player 2");
        QVERIFY(player2);
        QStringList items;
        for (int i = 0; i < player2->count(); ++i)
            items << player2->itemText(i);
        QCOMPARE(items,
                 (QStringList{"Keyboard", "Computer: Easy", "Computer: Normal", "Computer: Hard"}));
        player2->setFocus();
        keys::type(Qt::Key_Down);
        keys::type(Qt::Key_Down);
        QCOMPARE(options::settings().values().players.drivers[1],
                 input::Driver::computer(input::Level::Normal));
        options::Settings saved;
        saved.load(options::settings().path());
        QCOMPARE(saved.values().players.drivers[1], input::Driver::computer(input::Level::Normal));

        options::Values values = options::settings().values();
        values.players.drivers[0] = input::Driver::gamepad("030000005e040000"); // not plugged
        options::change(values);
        options::window().showValues();
        auto* player1 = control<QComboBox>("Player 1");
        QCOMPARE(player1->currentText(), QString("Gamepad (not plugged in)"));
        QCOMPARE(player2->currentText(), QString("Computer: Normal"));
    }

    // Reset to defaults puts back the keys and the drivers, and shows them.
    void reset()
    {
        options::Values values;
        values.players.keys[1] = *input::parsePlayerKeys("AC08 AC09");
        values.players.drivers[0] = input::Driver::computer(input::Level::Hard);
        options::change(values);
        Options& o = openOptions();
        QVERIFY(control("Player 2 right: L"));
        QTest::mouseClick(o.Command1, Qt::LeftButton);
        QCOMPARE(options::settings().values(), options::Values());
        QVERIFY(control("Player 2 left: A"));
        QVERIFY(control("Player 2 right: S"));
        QCOMPARE(control<QComboBox>("Player 1")->currentText(), QString("Keyboard"));
    }

    // The key test: reached from Options, each bound key lit while held, Esc
    // back to Options.
    void keyTestLights()
    {
        options::Values values;
        values.players.keys[1] = *input::parsePlayerKeys("AC08 AC09");
        options::change(values);
        Options& o = openOptions();
        QTest::mouseClick(o.Command3, Qt::LeftButton);
        QCOMPARE(fx->visibleWindows(), QStringList{"KeyTest"});
        KeyTest& t = options::keyTest();
        QCOMPARE(t.KeyName[2].caption(), QString("left: K"));
        QCOMPARE(t.KeyName[1].caption(), QString("right: Right"));
        key(&t, QEvent::KeyPress, Qt::Key_K, "AC08");
        key(&t, QEvent::KeyPress, Qt::Key_Left, "");
        QCOMPARE((std::array{t.isLit(0), t.isLit(1), t.isLit(2), t.isLit(3)}),
                 (std::array{true, false, true, false}));
        key(&t, QEvent::KeyPress, Qt::Key_A, "AC01"); // player 2's old key
        QVERIFY(!t.isLit(3));
        key(&t, QEvent::KeyRelease, Qt::Key_K, "AC08");
        QVERIFY(!t.isLit(2));
        QVERIFY(t.isLit(0));
        activate(t);
        keys::type(Qt::Key_Escape);
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
    }

    // How to Play names the keys in effect, as Options names them, for a player with keys of
    // their own; the standard keys keep the table's own words.
    void instructionsNameTheKeys_data()
    {
        QTest::addColumn<QString>("player1"); // keys as saved
        QTest::addColumn<QString>("player2");
        QTest::addColumn<QStringList>("shown"); // 1 left, 1 right, 2 left, 2 right
        QTest::newRow("standard") << "default"
                                  << "default" << QStringList{"left key", "right key", "a", "s"};
        QTest::newRow("player 1's left on Q") << "AD01 RGHT"
                                              << "default" << QStringList{"Q", "Right", "a", "s"};
        QTest::newRow("player 2 on J and K")
            << "default"
            << "AC07 AC08" << QStringList{"left key", "right key", "J", "K"};
        QTest::newRow("long names")
            << "LFSH RTSH"
            << "LCTL CAPS" << QStringList{"Left Shift", "Right Shift", "Left Ctrl", "Caps Lock"};
    }
    void instructionsNameTheKeys()
    {
        QFETCH(QString, player1);
        QFETCH(QString, player2);
        QFETCH(QStringList, shown);
        options::Values values;
        values.players.keys = {*input::parsePlayerKeys(player1), *input::parsePlayerKeys(player2)};
        options::change(values);
        HowToPlay& h = static_cast<HowToPlay&>(fx->openWindow("HowToPlay"));
        const QStringList captions{h.Label1(6).caption(), h.Label1(7).caption(),
                                   h.Label1(3).caption(), h.Label1(4).caption()};
        QCOMPARE(captions, shown);
        // Each name whole, in its column, at the table's size.
        for (int i : {6, 7, 3, 4}) {
            const platform::Label& label = h.Label1(i);
            QVERIFY2(label.fittedFont().pixelSize() == label.font().pixelSize(),
                     qPrintable(label.caption()));
            QVERIFY(label.left() + label.width() <= (i == 6 || i == 7 ? 2520 : 3900));
        }
    }

    // Beside the instructions, clear of them, the game's other keys, each named with what it
    // does.
    void instructionsListTheOtherKeys()
    {
        HowToPlay& h = static_cast<HowToPlay&>(fx->openWindow("HowToPlay"));
        QStringList keys;
        for (int i = 0; i <= 7; ++i) {
            keys << h.OtherKey(i).caption();
            QVERIFY(!h.OtherKeyUse(i).caption().isEmpty());
            for (const platform::Label* label : {&h.OtherKey(i), &h.OtherKeyUse(i)}) {
                QVERIFY2(label->left() >= 3900, qPrintable(label->caption())); // right of the rest
                QVERIFY(label->left() + label->width() <= h.layoutSize().width() * 15);
                QVERIFY2(label->fittedFont().pixelSize() == label->font().pixelSize(),
                         qPrintable(label->caption()));
            }
        }
        QCOMPARE(keys, (QStringList{"P or Pause", "M", "F11", "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0",
                                    "1 to 4", "F2"}));
        QVERIFY(h.OtherKeys.left() >= 3900);
    }

    // The instructions do not go stale: a key rebound in Options shows on the next visit.
    void instructionsFollowARebinding()
    {
        HowToPlay& h = static_cast<HowToPlay&>(fx->openWindow("HowToPlay"));
        QCOMPARE(h.Label1(6).caption(), QString("left key"));
        QCOMPARE(h.Label1(6).width(), 855.0);
        QTest::mouseClick(h.Command1, Qt::LeftButton);
        activate(Forms::startingScreen());
        keys::type(Qt::Key_F2);
        activate(options::window());
        QAbstractButton* button = control("Player 1 left: Left");
        QVERIFY(button);
        button->setFocus();
        keys::type(Qt::Key_Space);
        key(button, QEvent::KeyPress, Qt::Key_Q, "AD01");
        key(button, QEvent::KeyRelease, Qt::Key_Q, "AD01");
        QVERIFY(control("Player 1 left: Q"));
        QTest::mouseClick(options::window().Command2, Qt::LeftButton);
        activate(Forms::startingScreen());
        QTest::mouseClick(Forms::startingScreen().Command3, Qt::LeftButton);
        QCOMPARE(fx->visibleWindows(), QStringList{"HowToPlay"});
        QCOMPARE(h.Label1(6).caption(), QString("Q"));
        QCOMPARE(h.Label1(7).caption(), QString("Right"));
        QCOMPARE(h.Label1(3).caption(), QString("a"));

        // Back to the standard keys: the table as it was, at its places.
        QTest::mouseClick(h.Command1, Qt::LeftButton);
        options::resetToDefaults();
        QTest::mouseClick(Forms::startingScreen().Command3, Qt::LeftButton);
        QCOMPARE(h.Label1(6).caption(), QString("left key"));
        QCOMPARE(h.Label1(6).width(), 855.0);
        QCOMPARE(h.Label1(7).caption(), QString("right key"));
    }

    // The hint shows when a bound key's press comes in the same report as the
    // release of another while a third is held: the keyboard dropped it.
    void ghostingHint_data()
    {
        QTest::addColumn<QStringList>("script"); // "+K@10": K pressed at 10 ms
        QTest::addColumn<bool>("hint");
        QTest::newRow("keys one after another")
            << QStringList{"+L@0", "-L@200", "+K@400", "-K@600"} << false;
        QTest::newRow("four held together")
            << QStringList{"+L@0", "+R@5", "+K@10", "+J@15"} << false;
        QTest::newRow("third key arrives with a release")
            << QStringList{"+L@0", "+K@10", "-L@500", "+J@500"} << true;
        QTest::newRow("within one report")
            << QStringList{"+L@0", "+K@10", "-L@500", "+J@508"} << true;
        QTest::newRow("a press after the report")
            << QStringList{"+L@0", "+K@10", "-L@500", "+J@509"} << false;
        QTest::newRow("two keys only: a quick change")
            << QStringList{"+L@0", "-L@500", "+K@500"} << false;
        QTest::newRow("an unbound key's release does not count")
            << QStringList{"+L@0", "+K@10", "+Q@20", "-Q@500", "+J@500"} << false;
    }
    void ghostingHint()
    {
        QFETCH(QStringList, script);
        QFETCH(bool, hint);
        options::Values values;
        values.players.keys[1] = *input::parsePlayerKeys("AC07 AC08"); // J and K
        options::change(values);
        Options& o = openOptions();
        QTest::mouseClick(o.Command3, Qt::LeftButton);
        KeyTest& t = options::keyTest();
        QVERIFY(!t.Hint.isVisible());
        // Player 1's Left and Right by key code, player 2's J and K by place, Q unbound.
        const std::map<QChar, std::pair<int, QString>> keyOf{{'L', {Qt::Key_Left, "LEFT"}},
                                                             {'R', {Qt::Key_Right, "RGHT"}},
                                                             {'J', {Qt::Key_J, "AC07"}},
                                                             {'K', {Qt::Key_K, "AC08"}},
                                                             {'Q', {Qt::Key_Q, "AD01"}}};
        for (const QString& step : script) {
            const auto& [qtKey, name] = keyOf.at(step.at(1));
            key(&t, step.at(0) == '+' ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, name,
                step.section('@', 1).toULongLong());
        }
        QCOMPARE(t.Hint.isVisible(), hint);
        QCOMPARE(t.Hint.caption(), QString("Your keyboard cannot report this combination; "
                                           "choose other keys or a gamepad."));
    }
};

QTEST_MAIN(TestKeyOptions)
#include "tst_key_options.moc"

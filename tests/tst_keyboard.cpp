// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"

#include "platform/Runtime.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>

// The keyboard as a player uses it: keys go to the active window, which hands
// them to its focused control (Tab, Return, Space, the arrows), or takes them
// itself when it has no such control.
using keys::focusName;
using keys::type;

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    // Tab and Shift+Tab visit exactly the window's controls, in its order, and
    // come back round; the window itself is never a stop.
    void tabCycles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops"); // from the first focus, one Tab each
        QTest::newRow("start screen")
            << "StartingScreen" << QStringList{"Play",    "Quit",           "How to Play", "About",
                                               "Options", "Open Replay...", "Network"};
        QTest::newRow("mode select") << "MainScreen" << QStringList{"Custom Rules", "Exit"};
        QTest::newRow("custom rules, the selected speed only")
            << "Form1"
            << QStringList{"Number of Balls",
                           "Medium",
                           "Regenerating Balls",
                           "OK",
                           "Cancel",
                           "Time Limit (seconds)",
                           "Regeneration Time(seconds)",
                           "Balls regenerated",
                           "Balls Bounce off each other"};
        QTest::newRow("result") << "WinForm" << QStringList{"Play Again!", "Exit", "Watch Replay"};
        QTest::newRow("instructions") << "HowToPlay" << QStringList{"Back"};
    }
    void tabCycles()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        fx->openWindow(window);
        QCOMPARE(keys::tabStops(stops.size()), QStringList(stops) << stops.first());
        QStringList reversed(stops.rbegin(), stops.rend());
        reversed.prepend(stops.first());
        QCOMPARE(keys::tabStops(stops.size(), true), reversed);
    }

    // The focused button answers Return, Enter and Space; nothing else does.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Return on Play")
            << "StartingScreen" << 0 << int(Qt::Key_Return) << QStringList{"MainScreen"};
        QTest::newRow("Enter on How to Play")
            << "StartingScreen" << 2 << int(Qt::Key_Enter) << QStringList{"HowToPlay"};
        QTest::newRow("Space on Play, after a whole Tab cycle")
            << "StartingScreen" << 7 << int(Qt::Key_Space) << QStringList{"MainScreen"};
        QTest::newRow("Return on Back, after a whole Tab cycle")
            << "HowToPlay" << 1 << int(Qt::Key_Return) << QStringList{"StartingScreen"};
        QTest::newRow("Return on Custom Rules")
            << "MainScreen" << 0 << int(Qt::Key_Return) << QStringList{"Form1"};
        QTest::newRow("Return on Exit")
            << "WinForm" << 1 << int(Qt::Key_Return) << QStringList{"StartingScreen"};
        QTest::newRow("Return on Cancel")
            << "Form1" << 4 << int(Qt::Key_Return) << QStringList{"MainScreen"};
        QTest::newRow("Return in a text box presses nothing")
            << "Form1" << 0 << int(Qt::Key_Return) << QStringList{"Form1"};
        QTest::newRow("Return on a check box presses nothing")
            << "Form1" << 2 << int(Qt::Key_Return) << QStringList{"Form1"};
    }
    void keysPressTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QStringList, after);
        fx->openWindow(window);
        for (int n = 0; n < tabs; ++n)
            type(Qt::Key_Tab);
        type(Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(fx->visibleWindows(), after);
        QCOMPARE(platform::takeMessages(), QStringList());
    }

    // Esc backs out of every window that has a way back, whichever control has the focus:
    // it presses Back, Exit or Cancel.
    void escBacksOut_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("instructions") << "HowToPlay" << 0 << QStringList{"StartingScreen"};
        QTest::newRow("mode select, on Custom Rules")
            << "MainScreen" << 0 << QStringList{"StartingScreen"};
        QTest::newRow("mode select, on Exit") << "MainScreen" << 1 << QStringList{"StartingScreen"};
        QTest::newRow("custom rules, in a text box") << "Form1" << 0 << QStringList{"MainScreen"};
        QTest::newRow("custom rules, on a speed option")
            << "Form1" << 1 << QStringList{"MainScreen"};
        QTest::newRow("custom rules, on a check box") << "Form1" << 2 << QStringList{"MainScreen"};
        QTest::newRow("custom rules, on OK") << "Form1" << 3 << QStringList{"MainScreen"};
        QTest::newRow("result, on Play Again!") << "WinForm" << 0 << QStringList{"StartingScreen"};
        QTest::newRow("result, on Exit") << "WinForm" << 1 << QStringList{"StartingScreen"};
    }
    void escBacksOut()
    {
        QFETCH(QString, window);
        QFETCH(int, tabs);
        QFETCH(QStringList, after);
        fx->openWindow(window);
        for (int n = 0; n < tabs; ++n)
            type(Qt::Key_Tab);
        type(Qt::Key_Escape);
        QCOMPARE(fx->visibleWindows(), after);
        QCOMPARE(platform::takeMessages(), QStringList());
        QVERIFY(!platform::hasEnded());
    }

    // A held Esc goes back one window: its repeats reach the next window and must not leave
    // that one too (the Esc that ends a game would skip the result).
    void heldEscGoesBackOnce_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("field to result") << "PingBopple" << QStringList{"WinForm"};
        QTest::newRow("custom rules to mode select") << "Form1" << QStringList{"MainScreen"};
        QTest::newRow("mode select to start") << "MainScreen" << QStringList{"StartingScreen"};
        QTest::newRow("instructions to start") << "HowToPlay" << QStringList{"StartingScreen"};
    }
    void heldEscGoesBackOnce()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, after);
        fx->openWindow(window);
        QTest::keyPress(keys::activeWindow(), Qt::Key_Escape);
        QCOMPARE(fx->visibleWindows(), after);
        for (int n = 0; n < 3; ++n) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", true);
            QWidget* focus = QApplication::focusWidget();
            QApplication::sendEvent(focus ? focus : QApplication::activeWindow(), &repeat);
        }
        QCOMPARE(fx->visibleWindows(), after);
    }

    // A held Return presses once: its repeats must not press the button that
    // the next window focuses.
    void heldReturnPressesOnce()
    {
        fx->openWindow("StartingScreen");
        QTest::keyPress(keys::activeWindow(), Qt::Key_Return);
        QCOMPARE(fx->visibleWindows(), QStringList{"MainScreen"});
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(Forms::mainScreen().Label5, &repeat);
        QCOMPARE(fx->visibleWindows(), QStringList{"MainScreen"});
    }

    // The arrow keys move within the speed options and select as they go;
    // Tab then stops at the new selection.
    void arrowsMoveWithinTheSpeedOptions()
    {
        Form1& d = static_cast<Form1&>(fx->openWindow("Form1"));
        type(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Medium"));
        type(Qt::Key_Down);
        QCOMPARE(focusName(), QString("Fast"));
        QVERIFY(d.Option3->isChecked());
        QCOMPARE(int(d.tickInterval()), 30);
        type(Qt::Key_Tab);
        type(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("Fast"));
        type(Qt::Key_Up);
        type(Qt::Key_Up);
        QVERIFY(d.Option1->isChecked());
        QCOMPARE(int(d.tickInterval()), 100);
        d.Text1->setFocus();
        type(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Slow"));
    }

    // Digits 1 to 4 on the mode select start the modes in the order of their
    // pictures, whatever control has the focus; chords start nothing.
    void digitsStartTheModes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("mode"); // empty: no game starts
        QTest::newRow("1 Classic") << int(Qt::Key_1) << int(Qt::NoModifier) << 0 << "classic";
        QTest::newRow("2 Vurod, on Exit") << int(Qt::Key_2) << int(Qt::NoModifier) << 1 << "vurod";
        QTest::newRow("3 Party on the keypad")
            << int(Qt::Key_3) << int(Qt::KeypadModifier) << 0 << "party";
        QTest::newRow("4 Bounce, with Shift as on AZERTY")
            << int(Qt::Key_4) << int(Qt::ShiftModifier) << 0 << "bounce";
        QTest::newRow("5 is no mode") << int(Qt::Key_5) << int(Qt::NoModifier) << 0 << "";
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 0 << "";
        QTest::newRow("Alt+2") << int(Qt::Key_2) << int(Qt::AltModifier) << 0 << "";
    }
    void digitsStartTheModes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, tabs);
        QFETCH(QString, mode);
        const std::map<QString, const GameSetup*> presets{{"classic", &MainScreen::classic},
                                                          {"vurod", &MainScreen::vurod},
                                                          {"party", &MainScreen::party},
                                                          {"bounce", &MainScreen::bounce}};
        fx->openWindow("MainScreen");
        for (int n = 0; n < tabs; ++n)
            type(Qt::Key_Tab);
        const QString text{QChar(key)}; // a digit types itself
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers), text);
        if (mode.isEmpty()) {
            QCOMPARE(fx->visibleWindows(), QStringList{"MainScreen"});
            return;
        }
        QCOMPARE(fx->visibleWindows(), QStringList{"PingBopple"});
        const GameSetup& preset = *presets.at(mode);
        QCOMPARE(fx->game().LastBall, preset.lastBall);
        QCOMPARE(fx->game().ClassicMode, preset.classicMode);
        QCOMPARE(fx->game().BallsBounce, preset.ballsBounce);
        QCOMPARE(fx->game().TickInterval, preset.tickInterval);
    }

    // Windows without a control that takes the focus get their keys themselves.
    void windowsWithoutControlsTakeTheirKeys()
    {
        fx->openWindow("About");
        type(Qt::Key_Q, Qt::NoModifier, "q");
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});

        Forms::startingScreen().Hide();
        fx->startGame(Rules::party());
        PingBopple& f = fx->field();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const double left = f.Object(2).left();
        QTest::keyPress(keys::activeWindow(), Qt::Key_S);
        fx->clock().advance(200);
        QVERIFY(f.Object(2).left() > left);
        QTest::keyRelease(keys::activeWindow(), Qt::Key_S);
        type(Qt::Key_Tab); // nothing to move the focus to: the field keeps its keys
        type(Qt::Key_Escape);
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
    }

    // The focused control shows its focus frame from the start, as it does
    // once Tab has been used.
    void focusFrameShowsFromTheStart_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("stops");
        QTest::newRow("start screen") << "StartingScreen" << 7;
        QTest::newRow("mode select") << "MainScreen" << 2;
        QTest::newRow("result") << "WinForm" << 3;
    }
    void focusFrameShowsFromTheStart()
    {
        QFETCH(QString, window);
        QFETCH(int, stops);
        fx->openWindow(window);
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        const QImage atStart = first->grab().toImage();
        type(Qt::Key_Tab);
        const QImage unfocused = first->grab().toImage();
        for (int n = 1; n < stops; ++n)
            type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY2(atStart != unfocused, "the focused button looks like an unfocused one");
        QCOMPARE(first->grab().toImage(), atStart);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

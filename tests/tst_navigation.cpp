// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Moving between the seven windows as a player clicks and types.
class TestNavigation : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // Maps a window name used by the data tables and helpers to the Forms accessor for that
    // window. Any name not matched above falls through to About, so a misspelt name in a table
    // selects About instead of failing.
    platform::Form& window(const QString& name)
    {
        if (name == "StartingScreen")
            return Forms::startingScreen();
        if (name == "MainScreen")
            return Forms::mainScreen();
        if (name == "Form1")
            return Forms::form1();
        if (name == "PingBopple")
            return Forms::pingBopple();
        if (name == "WinForm")
            return Forms::winForm();
        if (name == "HowToPlay")
            return Forms::howToPlay();
        return Forms::about();
    }

    // Gets to `from` the way a player does.
    void open(const QString& from)
    {
        Forms::pingBopple(); // start-up: the start screen comes up
        // The playfield is reached the way a player reaches it. goToModes opens the modes screen,
        // a click at (83, 110) starts the game, and waiting out the countdown leaves the playfield
        // as the only visible window, which moves() checks before its trigger.
        if (from == "PingBopple") {
            fx->goToModes();
            QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(83, 110));
            fx->waitOutCountdown();
            return;
        }
        // The result window is reached by playing and pressing Escape, the same path as the
        // "playfield: Esc" row.
        if (from == "WinForm") {
            open("PingBopple");
            fx->press(Qt::Key_Escape);
            return;
        }
        // Every other window is shown directly. Hiding the start screen first leaves exactly one
        // visible window, the state that moves() and closeBoxesEnd() start from.
        Forms::startingScreen().Hide();
        window(from).Show();
    }

    // Performs the player action a data row names, on window `from`. Named triggers press a key,
    // run the fixture's clock, or click at a fixed point; any other name is taken as a button
    // caption on that window.
    void trigger(const QString& from, const QString& what)
    {
        platform::Form& w = window(from);
        if (what == "Esc") {
            fx->press(Qt::Key_Escape);
        } else if (what == "clock") {
            // Runs the fixture clock 61000 ms on. The "playfield: clock" row expects this to bring
            // up the result window.
            fx->clock().advance(61000);
        } else if (what == "letter") {
            QTest::keyClick(&w, Qt::Key_Q);
        } else if (what == "frame") {
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(200, 150));
        } else if (what == "picture") {
            QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(243, 38));
        } else if (what == "OK letters" || what == "OK") {
            Form1& dialog = Forms::form1();
            dialog.Text1->setText(what == "OK" ? "2" : "two");
            QTest::mouseClick(dialog.Command1, Qt::LeftButton);
            fx->waitOutCountdown(); // the dialog stays up until the countdown is over
        } else {
            // Captions must match a button's text exactly, so a table caption needs any '&' the
            // button carries. If nothing matches, the row fails with the caption as its message.
            const auto buttons = w.findChildren<QPushButton*>();
            const auto it = std::find_if(buttons.begin(), buttons.end(),
                                         [&](QPushButton* b) { return b->text() == what; });
            QVERIFY2(it != buttons.end(), qPrintable(what));
            QTest::mouseClick(*it, Qt::LeftButton);
        }
    }

private slots:
    // A new GameFixture is made before each test function and each data row, and destroyed in
    // cleanup(), so one row's clock and fixture state do not carry into the next.
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    // Asking for the playfield at start-up shows only the start screen, at its fixed size, with
    // Command1 holding focus.
    void startUp()
    {
        Forms::pingBopple();
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        StartingScreen& s = Forms::startingScreen();
        QCOMPARE(s.size(), QSize(390, 360));   // the art's 312, and the row under it
        QCOMPARE(s.focusWidget(), s.Command1); // the Tab cycle: tst_keyboard
    }

    // Options and Network have a row of their own, under the art and clear of it: no rule,
    // circle, streak or title reaches into their place or the margin round it.
    void startScreenAdditionsClearOfTheArt()
    {
        // Each added button's geometry is grown by 6 pixels on every side. That margin must lie
        // inside the window, must cross no art item's paint area, and must not overlap the four
        // older buttons.
        StartingScreen& s = Forms::startingScreen();
        for (QPushButton* button : {s.Command5, s.Command6}) {
            QVERIFY2(button->text().contains(u'&'), "no access key");
            const QRect place = button->geometry().adjusted(-6, -6, 6, 6);
            QVERIFY(s.rect().contains(place));
            for (const platform::LightControl* art : s.zOrder()) {
                // An art item whose paint area wholly contains the margin is the background the
                // row sits on and is skipped. Any other item that intersects it fails the test,
                // naming the button and the item's top edge.
                if (art->paintArea().contains(place))
                    continue; // the row's own background
                QVERIFY2(!art->paintArea().intersects(place),
                         qPrintable(QStringLiteral("%1 touches art at %2")
                                        .arg(button->text())
                                        .arg(art->paintArea().top())));
            }
            for (QPushButton* other : {s.Command1, s.Command2, s.Command3, s.Command4})
                QVERIFY(!other->geometry().intersects(place));
        }
    }

    // Each row gives a starting window, a trigger understood by trigger(), and the one window
    // expected to be visible afterwards.
    void moves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("to");
        QTest::newRow("start: Play") << "StartingScreen"
                                     << "Play"
                                     << "MainScreen";
        QTest::newRow("start: How to Play") << "StartingScreen"
                                            << "How to Play"
                                            << "HowToPlay";
        QTest::newRow("start: About") << "StartingScreen"
                                      << "About"
                                      << "About";
        QTest::newRow("modes: picture") << "MainScreen"
                                        << "picture"
                                        << "PingBopple";
        QTest::newRow("modes: Custom Rules") << "MainScreen"
                                             << "Custom Rules"
                                             << "Form1";
        QTest::newRow("modes: Exit") << "MainScreen"
                                     << "Exit"
                                     << "StartingScreen";
        QTest::newRow("custom: OK") << "Form1"
                                    << "OK"
                                    << "PingBopple";
        QTest::newRow("custom: OK with letters") << "Form1"
                                                 << "OK letters"
                                                 << "MainScreen";
        QTest::newRow("custom: Cancel") << "Form1"
                                        << "Cancel"
                                        << "MainScreen";
        QTest::newRow("playfield: Esc") << "PingBopple"
                                        << "Esc"
                                        << "WinForm";
        QTest::newRow("playfield: clock") << "PingBopple"
                                          << "clock"
                                          << "WinForm";
        QTest::newRow("result: Play Again!") << "WinForm"
                                             << "Play Again!"
                                             << "MainScreen";
        QTest::newRow("result: Exit") << "WinForm"
                                      << "Exit"
                                      << "StartingScreen";
        QTest::newRow("instructions: Back") << "HowToPlay"
                                            << "Back"
                                            << "StartingScreen";
        QTest::newRow("about: a letter") << "About"
                                         << "letter"
                                         << "StartingScreen";
        QTest::newRow("about: the frame") << "About"
                                          << "frame"
                                          << "StartingScreen";
    }
    // Before and after the trigger exactly one window is visible, and no move may end the program.
    void moves()
    {
        QFETCH(QString, from);
        QFETCH(QString, trigger);
        QFETCH(QString, to);
        open(from);
        QCOMPARE(fx->visibleWindows(), QStringList{from});
        this->trigger(from, trigger);
        QCOMPARE(fx->visibleWindows(), QStringList{to});
        QVERIFY(!platform::hasEnded());
    }

    // Command2 on the start screen ends the program.
    void quitEnds()
    {
        open("StartingScreen");
        QTest::mouseClick(Forms::startingScreen().Command2, Qt::LeftButton);
        QVERIFY(platform::hasEnded());
    }

    // Rows for six windows, one for each, named as window() expects.
    void closeBoxesEnd_data()
    {
        QTest::addColumn<QString>("from");
        for (const char* name :
             {"StartingScreen", "MainScreen", "Form1", "PingBopple", "WinForm", "HowToPlay"})
            QTest::newRow(name) << name;
    }
    // Closing the window itself, not through a button, must end the program.
    void closeBoxesEnd()
    {
        QFETCH(QString, from);
        open(from);
        window(from).close();
        QVERIFY(platform::hasEnded());
    }

    // Schedules closing the playfield at fixture time 1200, inside the countdown that the click
    // starts. Once the countdown is waited out, the program must have ended with no ball in play.
    void quitDuringCountdownEndsAtOnce()
    {
        open("MainScreen");
        fx->at(1200, [&] { Forms::pingBopple().close(); });
        QTest::mouseClick(&Forms::mainScreen(), Qt::LeftButton, {}, QPoint(83, 110));
        fx->waitOutCountdown();
        QVERIFY(platform::hasEnded());
        QCOMPARE(fx->ballsInPlay(), 0);
    }

    // Each row is one key press with its event text, and whether it should leave About for the
    // start screen. Rows with printable or control text leave, including characters with no Qt key
    // code (Key_unknown); Delete and keys with empty text stay.
    void aboutKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << "\x1b" << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << " " << true;
        QTest::newRow("letter") << int(Qt::Key_Z) << "z" << true;
        QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
        QTest::newRow("e acute") << int(Qt::Key_Eacute) << "é" << true;
        QTest::newRow("sharp s") << int(Qt::Key_ssharp) << "ß" << true;
        QTest::newRow("Cyrillic zhe") << int(Qt::Key_unknown) << "ж" << true;
        QTest::newRow("outside the basic plane") << int(Qt::Key_unknown) << "😀" << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "\x7f" << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << "" << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << "" << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << "" << false;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << false;
    }
    void aboutKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, leaves);
        open("About");
        // The event is built directly so that its text can carry characters that no key code
        // gives, such as the character outside the basic plane.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&Forms::about(), &press);
        QCOMPARE(fx->visibleWindows(), QStringList{leaves ? "StartingScreen" : "About"});
    }

    void aboutClicksInsideTheFrameOnLabelsStay()
    {
        open("About");
        About& a = Forms::about();
        // The label's left and top are each moved 300 on and divided by 15 to give the click
        // point. For example, a left of 1200 gives x = (1200 + 300) / 15 = 100.
        const QPoint onName((a.lblProductName.left() + 300) / 15,
                            (a.lblProductName.top() + 300) / 15);
        QTest::mouseClick(&a, Qt::LeftButton, {}, onName);
        QCOMPARE(fx->visibleWindows(), QStringList{"About"});
    }

    // About is frameless and of the Tool window type, at a fixed 431 by 188.
    void aboutHasNoTitleBar()
    {
        About& a = Forms::about();
        QVERIFY(a.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY((a.windowFlags() & Qt::WindowType_Mask) == Qt::Tool); // no task-bar entry
        QCOMPARE(a.size(), QSize(431, 188));
    }

    // One Form1 reference is held across Cancel, leaving to the start screen, and coming back
    // through Play and Custom Rules. Its typed text and ticked Check3 must be unchanged when the
    // dialog opens again.
    void windowsKeepTheirState()
    {
        open("MainScreen");
        trigger("MainScreen", "Custom Rules");
        Form1& dialog = Forms::form1();
        dialog.Text1->setText("7");
        dialog.Check3->setChecked(true);
        trigger("Form1", "Cancel");
        trigger("MainScreen", "Exit");
        trigger("StartingScreen", "Play");
        trigger("MainScreen", "Custom Rules");
        QCOMPARE(dialog.Text1->text(), QString("7"));
        QVERIFY(dialog.Check3->isChecked());
    }

    // Fixed sizes for HowToPlay and Form1. Label3's caption must end in a space, and Command1
    // holds focus on HowToPlay.
    void sizesOfTheOtherWindows()
    {
        QCOMPARE(Forms::howToPlay().size(), QSize(496, 342)); // the other keys beside
        QCOMPARE(Forms::form1().size(), QSize(211, 239));
        QCOMPARE(Forms::howToPlay().Label3.caption().back(), QChar(' '));
        QCOMPARE(Forms::howToPlay().focusWidget(), Forms::howToPlay().Command1);
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. A slot with a
// matching _data function runs once for each of its rows.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

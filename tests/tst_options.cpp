// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"
#include "support/SettingsHome.h"
#include "support/ValuesText.h"

#include "options/Apply.h"
#include "options/KeyTest.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "platform/Zoom.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using keys::focusName;
using keys::type;
using options::Values;

// The Options window as a player uses it, and the settings it reads and writes.
class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsHome> home;
    std::unique_ptr<GameFixture> fx;

    static void activate(platform::Form& window)
    {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("%s did not become active", qPrintable(window.objectName()));
    }

    // The start screen, active, as the program starts.
    static StartingScreen& startScreen()
    {
        Forms::pingBopple();
        activate(Forms::startingScreen());
        return Forms::startingScreen();
    }

    static Options& openOptions()
    {
        QTest::mouseClick(startScreen().Command5, Qt::LeftButton);
        activate(options::window());
        return options::window();
    }

    // A control of the Options window by its accessible name.
    static QAbstractButton* control(const QString& name)
    {
        for (auto* button : options::window().findChildren<QAbstractButton*>())
            if (button->accessibleName() == name)
                return button;
        return nullptr;
    }

    // A click where the player aims: on the indicator at the control's left.
    static void click(QAbstractButton* button)
    {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // What the program has in effect: zoom and the playfield's preferences.
    Values inEffect()
    {
        const PingBopple& f = fx->field();
        return {platform::zoomPercent(), f.playInFullScreen, f.pauseOnFocusLoss, {}};
    }

    // Every control of the window as it is laid out: where it is, how large its text, whether
    // it shows.
    static QStringList layoutOf(QWidget& window)
    {
        QStringList layout;
        for (const QWidget* w : window.findChildren<QWidget*>()) {
            // The controls, not the parts Qt makes inside them as they are used.
            if (w->parentWidget() != &window && !qobject_cast<QGroupBox*>(w->parentWidget()))
                continue;
            const QRect r = w->geometry();
            layout << QString("%1 \"%2\" %3,%4 %5x%6 %7 px%8")
                          .arg(w->metaObject()->className(), w->accessibleName())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(w->font().pixelSize())
                          .arg(w->isVisibleTo(&window) ? "" : " hidden");
        }
        return layout;
    }

private slots:
    void init()
    {
        home = std::make_unique<SettingsHome>();
        QVERIFY(home->dir.isValid());
        fx = std::make_unique<GameFixture>();
    }
    void cleanup()
    {
        fx.reset();
        home.reset();
    }

    // The Options button, F2 and the keyboard alone open the window, with the
    // focus on its first control.
    void opens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Options clicked") << "click";
        QTest::newRow("F2 on the start screen") << "F2";
        QTest::newRow("Alt+O, its access key") << "Alt+O";
        QTest::newRow("Space after four Tabs") << "Tab";
    }
    void opens()
    {
        QFETCH(QString, how);
        StartingScreen& s = startScreen();
        if (how == "click") {
            QTest::mouseClick(s.Command5, Qt::LeftButton);
        } else if (how == "F2") {
            type(Qt::Key_F2);
        } else if (how == "Alt+O") {
            type(Qt::Key_O, Qt::AltModifier);
        } else {
            for (int n = 0; n < 4; ++n)
                type(Qt::Key_Tab);
            QCOMPARE(focusName(), QString("Options"));
            type(Qt::Key_Space);
        }
        // A mnemonic clicks after a moment.
        QTRY_COMPARE(fx->visibleWindows(), QStringList{"Options"});
        QCOMPARE(options::window().windowTitle(), QString("Options"));
        activate(options::window());
        QCOMPARE(focusName(), QString("100 %"));
        QCOMPARE(platform::takeMessages(), QStringList());
    }

    // Tab and Shift+Tab visit every control, each once, and come back round;
    // the window size stops at the size chosen.
    void tabCycle_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QStringList>("stops");
        const QStringList rest{"Play in full screen",
                               "High contrast",
                               "Pause when the window loses focus",
                               "Language",
                               "0",
                               "Player 1",
                               "Player 2",
                               "Player 1 left: Left",
                               "Player 1 right: Right",
                               "Player 2 left: A",
                               "Player 2 right: S",
                               "Key test...",
                               "Sound effects",
                               "Volume",
                               "Reset to defaults",
                               "Close"};
        QTest::newRow("at 100 %") << 100 << QStringList("100 %") + rest;
        QTest::newRow("at 250 %") << 250 << QStringList("250 %") + rest;
    }
    void tabCycle()
    {
        QFETCH(int, zoom);
        QFETCH(QStringList, stops);
        options::change({zoom, false, true, {}});
        openOptions();
        QCOMPARE(keys::tabStops(stops.size()), QStringList(stops) << stops.first());
        QStringList reversed(stops.rbegin(), stops.rend());
        reversed.prepend(stops.first());
        QCOMPARE(keys::tabStops(stops.size(), true), reversed);
    }

    // Esc, Close and the close box go back to the start screen.
    void closes_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("how");
        QTest::newRow("Esc") << 0 << "Escape";
        QTest::newRow("Esc on a check box") << 2 << "Escape";
        QTest::newRow("Esc on a button") << 15 << "Escape";
        QTest::newRow("Return on Close") << 16 << "Return";
        QTest::newRow("Space on Close") << 16 << "Space";
        QTest::newRow("Close clicked") << 0 << "click";
        QTest::newRow("close box") << 0 << "close box";
    }
    void closes()
    {
        QFETCH(int, tabs);
        QFETCH(QString, how);
        Options& o = openOptions();
        for (int n = 0; n < tabs; ++n)
            type(Qt::Key_Tab);
        if (how == "Escape")
            type(Qt::Key_Escape);
        else if (how == "Return")
            type(Qt::Key_Return);
        else if (how == "Space")
            type(Qt::Key_Space);
        else if (how == "click")
            QTest::mouseClick(o.Command2, Qt::LeftButton);
        else
            o.close();
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        QCOMPARE(platform::takeMessages(), QStringList());
        QCOMPARE(inEffect(), Values());
        QVERIFY2(!QFileInfo::exists(SettingsHome::path()), "closing wrote the settings");
    }

    // F2 opens Options from the windows between games too, and Options goes back to the
    // window it was opened from, also after a visit to the key test.
    void f2OpensAndReturns_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("how");
        for (const char* from : {"StartingScreen", "MainScreen", "WinForm"})
            for (const char* how : {"Close", "Esc", "close box", "key test"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(from, how))) << from << how;
    }
    void f2OpensAndReturns()
    {
        QFETCH(QString, from);
        QFETCH(QString, how);
        fx->openWindow(from);
        type(Qt::Key_F2);
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
        Options& o = options::window();
        activate(o);
        if (how == "Close") {
            QTest::mouseClick(o.Command2, Qt::LeftButton);
        } else if (how == "Esc") {
            type(Qt::Key_Escape);
        } else if (how == "close box") {
            o.close();
        } else {
            QTest::mouseClick(o.Command3, Qt::LeftButton);
            activate(options::keyTest());
            type(Qt::Key_Escape);
            QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
            activate(o);
            type(Qt::Key_Escape);
        }
        QCOMPARE(fx->visibleWindows(), QStringList{from});
        QVERIFY(!platform::hasEnded());
        // The next visit from the start screen goes back there, not to the window before.
        if (from != "StartingScreen") {
            for (platform::Form* w : Forms::loadedWindows())
                w->Hide();
            QTest::mouseClick(startScreen().Command5, Qt::LeftButton);
            QTest::mouseClick(o.Command2, Qt::LeftButton);
            QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        }
    }

    // Not during a game, and not from the About screen, which only a character key leaves.
    void f2ElsewhereDoesNothing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("field") << "PingBopple";
        QTest::newRow("about") << "About";
        QTest::newRow("custom rules") << "Form1";
        QTest::newRow("instructions") << "HowToPlay";
    }
    void f2ElsewhereDoesNothing()
    {
        QFETCH(QString, window);
        fx->openWindow(window);
        type(Qt::Key_F2);
        QCOMPARE(fx->visibleWindows(), QStringList{window});
    }

    // Each control, by mouse or by key, puts its value into effect at once and
    // saves it at once.
    void controlsChangeAndSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key"); // 0 for a click
        QTest::addColumn<Values>("expected");
        QTest::newRow("200 % clicked") << "200 %" << 0 << Values{200, false, true, {}};
        QTest::newRow("300 % clicked") << "300 %" << 0 << Values{300, false, true, {}};
        QTest::newRow("arrow from 100 % to 150 %")
            << "100 %" << int(Qt::Key_Right) << Values{150, false, true, {}};
        QTest::newRow("full screen clicked")
            << "Play in full screen" << 0 << Values{100, true, true, {}};
        QTest::newRow("full screen by Space")
            << "Play in full screen" << int(Qt::Key_Space) << Values{100, true, true, {}};
        QTest::newRow("pause clicked")
            << "Pause when the window loses focus" << 0 << Values{100, false, false, {}};
        QTest::newRow("pause by Space") << "Pause when the window loses focus" << int(Qt::Key_Space)
                                        << Values{100, false, false, {}};
    }
    void controlsChangeAndSave()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(Values, expected);
        openOptions();
        QAbstractButton* button = control(name);
        QVERIFY2(button, qPrintable(name));
        if (key == 0) {
            click(button);
        } else {
            button->setFocus();
            type(Qt::Key(key));
        }
        QCOMPARE(inEffect(), expected);
        QCOMPARE(options::settings().values(), expected);
        QCOMPARE(SettingsHome::saved(), expected);
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
    }

    // A change of zoom while the window is open lays it out again at once, exactly as a window
    // made at that zoom; Close and opening again keep it so.
    void layoutFollowsZoom_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("how"); // a key, or the option clicked
        QTest::addColumn<int>("to");
        QTest::newRow("Ctrl+Plus") << 100 << "Ctrl+Plus" << 150;
        QTest::newRow("Ctrl+Minus") << 200 << "Ctrl+Minus" << 150;
        QTest::newRow("Ctrl+0") << 250 << "Ctrl+0" << 100;
        QTest::newRow("150 % clicked") << 100 << "150 %" << 150;
        QTest::newRow("300 % clicked") << 100 << "300 %" << 300;
        QTest::newRow("arrow in the window size") << 200 << "Right" << 250;
    }
    void layoutFollowsZoom()
    {
        QFETCH(int, from);
        QFETCH(QString, how);
        QFETCH(int, to);
        options::change({from, false, true, {}});
        Options& o = openOptions();
        if (how == "Ctrl+Plus")
            type(Qt::Key_Plus, Qt::ControlModifier);
        else if (how == "Ctrl+Minus")
            type(Qt::Key_Minus, Qt::ControlModifier);
        else if (how == "Ctrl+0")
            type(Qt::Key_0, Qt::ControlModifier);
        else if (how == "Right")
            type(Qt::Key_Right); // the focus is on the chosen size
        else
            click(control(how));
        QCOMPARE(platform::zoomPercent(), to);
        const QStringList live = layoutOf(o);
        const QSize size = o.size();
        QTest::mouseClick(o.Command2, Qt::LeftButton);
        const QStringList reopened = layoutOf(openOptions());

        Forms::unloadAll();
        Options& fresh = openOptions();
        QCOMPARE(fresh.size(), size);
        QCOMPARE(live, layoutOf(fresh));
        QCOMPARE(reopened, layoutOf(fresh));
    }

    // The language note shows under the language list, inside the Play frame, while the
    // language picked is not the one the game speaks, also after Close and opening again.
    void languageNoteBesideItsList()
    {
        Options& o = openOptions();
        auto* list = o.findChild<QComboBox*>();
        QVERIFY(list && list->accessibleName() == "Language");
        QLabel* note = nullptr;
        for (auto* label : o.findChildren<QLabel*>())
            if (label->text() == "Restart the game to see the new language.")
                note = label;
        QVERIFY(note);
        QVERIFY(note->isHidden());
        const int polish = list->findData("pl");
        QVERIFY(polish > 0);
        for (int i = 0; i < list->count() && list->currentIndex() != polish; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), polish);
        QVERIFY(note->isVisible());
        QVERIFY(note->geometry().top() >= list->geometry().bottom());
        QVERIFY(note->geometry().top() - list->geometry().bottom() <= 10);
        QVERIFY(o.Message->text().isEmpty()); // not in the Keys frame
        QTest::mouseClick(o.Command2, Qt::LeftButton);
        openOptions();
        QVERIFY(note->isVisible());
        for (int i = 0; i < list->count() && list->currentIndex() != 0; ++i)
            QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex(), 0); // the system's language, English here
        QVERIFY(note->isHidden());
    }

    // Reset to defaults: the file goes, the defaults are in effect and shown.
    void resetToDefaults()
    {
        Options& o = openOptions();
        for (const char* name :
             {"250 %", "Play in full screen", "Pause when the window loses focus"})
            click(control(name));
        QCOMPARE(inEffect(), (Values{250, true, false, {}}));
        QVERIFY(QFileInfo::exists(SettingsHome::path()));

        o.Command1->setFocus();
        type(Qt::Key_Return);
        QVERIFY(!QFileInfo::exists(SettingsHome::path()));
        QCOMPARE(inEffect(), Values());
        QVERIFY(control("100 %")->isChecked());
        QVERIFY(!control("250 %")->isChecked());
        QVERIFY(!control("Play in full screen")->isChecked());
        QVERIFY(control("Pause when the window loses focus")->isChecked());
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
        QVERIFY2(!QFileInfo::exists(SettingsHome::path()), "the defaults were written back");
    }

    // At start-up the file's values are in effect before the start screen
    // shows; a run in which the player changes nothing writes nothing; a zoom
    // changed by a key is saved and shown in the open window.
    void startUp()
    {
        SettingsHome::write(
            "[display]\nzoom=150\nfullScreen=true\n[play]\npauseOnFocusLoss=false\n");
        QFile file(SettingsHome::path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(SettingsHome::path()).lastModified();

        struct ZoomAtShow : QObject {
            int zoom = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Show && watched->objectName() == "StartingScreen" &&
                    zoom == 0)
                    zoom = platform::zoomPercent();
                return false;
            }
        } atShow;
        qApp->installEventFilter(&atShow);
        options::start();
        qApp->removeEventFilter(&atShow);
        QCOMPARE(atShow.zoom, 150);
        QCOMPARE(inEffect(), (Values{150, true, false, {}}));
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});

        openOptions();
        QCOMPARE(focusName(), QString("150 %"));
        QVERIFY(control("Play in full screen")->isChecked());
        QVERIFY(!control("Pause when the window loses focus")->isChecked());
        type(Qt::Key_Escape);
        Forms::unloadAll();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();
        QCOMPARE(QFileInfo(SettingsHome::path()).lastModified(), modified);
        QCOMPARE(QDir(QFileInfo(SettingsHome::path()).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"settings.ini"});

        openOptions();
        platform::zoomIn();
        QCOMPARE(SettingsHome::saved(), (Values{200, true, false, {}}));
        QVERIFY(control("200 %")->isChecked());
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"

#include "art/Art.h"
#include "net/NetworkWindow.h"
#include "options/KeyTest.h"
#include "options/Options.h"
#include "options/WindowSizes.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Shape.h"
#include "platform/Twips.h"
#include "platform/Zoom.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/HowToPlay.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"
#include "screens/WinForm.h"
#include "setup/Form1.h"
#include "setup/MainScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Zoom and full screen: every window drawn larger or smaller in pixels, its layout in twips the
// same; the playfield as large as the screen allows.
using keys::type;

class TestZoom : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    static QColor colourAt(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    // The box of the pixels in `area` whose colour is not `background`.
    static QRect inkBox(const QImage& image, const QRect& area, QColor background)
    {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) != background)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // The field with one ball, standing still at 100, 100.
    void loneBall()
    {
        fx->field().edit([](Match& m) {
            m.timers.setEnabled(MatchTimers::Timer3, false);
            m.timers.setEnabled(MatchTimers::Timer4, false);
            for (Match::Ball& ball : m.balls)
                ball.visible = false;
        });
        fx->placeBall(0, 1500, 1500, 0, 0);
    }

    static QWidget* controlNamed(QWidget& window, const QString& name)
    {
        for (QWidget* w : window.findChildren<QWidget*>())
            if (w->accessibleName() == name)
                return w;
        return nullptr;
    }

private slots:
    void init()
    {
        platform::setZoomPercent(100); // the zoom outlives windows
        fx = std::make_unique<GameFixture>();
    }
    void cleanup()
    {
        fx.reset();
        platform::onZoomChanged(nullptr);
        platform::setWindowSizes({});
        platform::setScreenArea(std::nullopt);
        platform::setZoomPercent(100);
    }

    // The game's windows as the zoom sees them, on a screen of that size.
    static void onScreen(QSize size)
    {
        std::vector<QSizeF> sizes;
        for (QSizeF twips : options::windowSizes())
            sizes.emplace_back(platform::toPixels(twips.width()),
                               platform::toPixels(twips.height()));
        platform::setWindowSizes(sizes);
        platform::setScreenArea(QRect(QPoint(), size));
    }

    // Every window of the game, made as a player opens it.
    static std::vector<platform::Form*> allWindows(GameFixture& fx)
    {
        std::vector<platform::Form*> all;
        for (const char* name : {"StartingScreen", "MainScreen", "Form1", "PingBopple", "WinForm",
                                 "HowToPlay", "About"})
            all.push_back(&fx.openWindow(name));
        all.push_back(&options::window());
        all.push_back(&options::keyTest());
        all.push_back(&net::networkWindow());
        return all;
    }

    // Each window's client area and a control in it follow the zoom; its centre stays where
    // it was.
    void windowsFollowTheZoom_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("control"); // empty: the window has no windowed control
        QTest::addColumn<QRect>("place");     // in its parent
        QTest::newRow("start 150")
            << "StartingScreen" << 150 << QSize(585, 540) << "Play" << QRect(36, 264, 158, 62);
        QTest::newRow("start 300")
            << "StartingScreen" << 300 << QSize(1170, 1080) << "Play" << QRect(72, 528, 315, 123);
        QTest::newRow("modes 150")
            << "MainScreen" << 150 << QSize(491, 299) << "Custom Rules" << QRect(36, 228, 182, 62);
        QTest::newRow("modes 300")
            << "MainScreen" << 300 << QSize(981, 597) << "Custom Rules" << QRect(72, 456, 363, 123);
        QTest::newRow("custom 150, text box")
            << "Form1" << 150 << QSize(317, 359) << "Number of Balls" << QRect(132, 12, 158, 29);
        QTest::newRow("custom 300, option in its frame")
            << "Form1" << 300 << QSize(633, 717) << "Medium" << QRect(24, 120, 195, 75);
        QTest::newRow("field 150") << "PingBopple" << 150 << QSize(483, 351) << "" << QRect();
        QTest::newRow("field 300") << "PingBopple" << 300 << QSize(966, 702) << "" << QRect();
        QTest::newRow("result 150")
            << "WinForm" << 150 << QSize(468, 297) << "Play Again!" << QRect(36, 120, 158, 62);
        QTest::newRow("result 300")
            << "WinForm" << 300 << QSize(936, 594) << "Play Again!" << QRect(72, 240, 315, 123);
        QTest::newRow("instructions 150")
            << "HowToPlay" << 150 << QSize(744, 513) << "Back" << QRect(12, 432, 158, 62);
        QTest::newRow("instructions 300")
            << "HowToPlay" << 300 << QSize(1488, 1026) << "Back" << QRect(24, 864, 315, 123);
        QTest::newRow("about 150") << "About" << 150 << QSize(647, 282) << "" << QRect();
        QTest::newRow("about 300") << "About" << 300 << QSize(1293, 564) << "" << QRect();
    }
    void windowsFollowTheZoom()
    {
        QFETCH(QString, window);
        QFETCH(int, percent);
        QFETCH(QSize, client);
        QFETCH(QString, control);
        QFETCH(QRect, place);
        platform::setScreenArea(QRect(-2000, -2000, 6000, 6000)); // room all round
        platform::Form& form = fx->openWindow(window);
        // The window's place (its frame's corner) with its client size.
        const QPointF centre = QRectF(form.pos(), QSizeF(form.size())).center();
        platform::setZoomPercent(percent);
        QCOMPARE(form.size(), client);
        QCOMPARE(form.minimumSize(), form.maximumSize()); // still fixed
        const QPointF moved = QRectF(form.pos(), QSizeF(form.size())).center() - centre;
        QVERIFY2(qAbs(moved.x()) <= 0.5 && qAbs(moved.y()) <= 0.5,
                 qPrintable(QString("the centre moved by %1, %2").arg(moved.x()).arg(moved.y())));
        if (!control.isEmpty()) {
            QWidget* widget = controlNamed(form, control);
            QVERIFY2(widget, qPrintable(control));
            QCOMPARE(widget->geometry(), place);
        }
    }

    // Lightweight controls are drawn at the zoom: the playfield's wall (25 pixels of the
    // layout) and a ball (17, round) at their sizes in the window's pixels.
    void lightControlsDrawnAtTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100") << 100;
        QTest::newRow("150") << 150;
        QTest::newRow("300") << 300;
    }
    void lightControlsDrawnAtTheZoom()
    {
        QFETCH(int, percent);
        const double z = percent / 100.0;
        PingBopple& field = static_cast<PingBopple&>(fx->openWindow("PingBopple"));
        loneBall();
        platform::setZoomPercent(percent);
        const QImage shot = field.grab().toImage();
        const QColor grey(192, 192, 192);

        int wall = 0;
        while (wall < shot.width() && colourAt(shot, wall, int(150 * z)) != grey)
            ++wall;
        QVERIFY2(qAbs(wall - 25 * z) <= 1, qPrintable(QString("the wall is %1 px").arg(wall)));

        const QRect ball = inkBox(shot, QRect(QPoint(95, 95) * z, QSize(30, 30) * z), grey);
        QCOMPARE(ball.width(), ball.height());
        QVERIFY2(qAbs(ball.width() - 17 * z) <= 1,
                 qPrintable(QString("the ball is %1 px across").arg(ball.width())));
    }

    // The title art is drawn again at the zoom's size, not a small drawing blown up: what
    // the window shows is the picture painted at that size.
    void artIsRedrawnAtTheZoom()
    {
        auto& start = static_cast<StartingScreen&>(fx->openWindow("StartingScreen"));
        QSize drawnOn;
        QRectF box;
        start.Image1.setPicture([&](QPainter& painter, const QRectF& b) {
            drawnOn = QSize(painter.device()->width(), painter.device()->height());
            box = b;
            art::paintTitle(painter, b);
        });
        platform::setZoomPercent(300);
        const QImage shot = start.grab().toImage();
        QCOMPARE(drawnOn, QSize(1050, 270));
        QCOMPARE(box, QRectF(0, 0, 350, 90));

        QPixmap direct(1050, 270); // as the window's screen would draw it at 300 %
        direct.setDevicePixelRatio(3);
        direct.fill(Qt::transparent);
        {
            QPainter painter(&direct);
            art::paintTitle(painter, QRectF(0, 0, 350, 90));
        }
        // The right half, above the circle that overlaps its lower corner (the one at the left
        // overlaps its upper corner).
        const QRect half(525, 0, 525, 250);
        QImage expected = direct.toImage().copy(half).convertToFormat(QImage::Format_RGB32);
        expected.setDevicePixelRatio(1);
        QCOMPARE(shot.copy(half.translated(48, 96)).convertToFormat(QImage::Format_RGB32),
                 expected);
    }

    // Fonts grow with the zoom: the windowed controls' fonts, a label's drawn text, and the
    // wrapped caption of a check box, which still fits its box.
    void fontsScale_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("buttonPixels");
        QTest::newRow("150") << 150 << 17;
        QTest::newRow("300") << 300 << 33;
    }
    void fontsScale()
    {
        QFETCH(int, percent);
        QFETCH(int, buttonPixels);
        const double z = percent / 100.0;
        // A check box laid out for two short lines.
        auto* check = qobject_cast<QCheckBox*>(
            controlNamed(fx->openWindow("Form1"), QStringLiteral("Balls Bounce off each other")));
        QVERIFY(check);
        const int checkPixels = check->font().pixelSize();
        WinForm& result = static_cast<WinForm&>(fx->openWindow("WinForm"));
        const QRect labelArea(48, 16, 209, 41); // "Tie Game!", white on black
        const QRect before = inkBox(result.grab().toImage(), labelArea, Qt::black);
        platform::setZoomPercent(percent);
        QCOMPARE(result.Command1->font().pixelSize(), buttonPixels);
        const QRect after = inkBox(result.grab().toImage(),
                                   QRect(labelArea.topLeft() * z, labelArea.size() * z), Qt::black);
        QVERIFY2(qAbs(after.height() - before.height() * z) <= 2 &&
                     qAbs(after.width() - before.width() * z) <= 3 * z,
                 qPrintable(QString("text %1 x %2 at 100 %, %3 x %4 zoomed")
                                .arg(before.width())
                                .arg(before.height())
                                .arg(after.width())
                                .arg(after.height())));

        // The check box's caption wrapped again at the new size (a size smaller, if it must).
        QVERIFY2(check->font().pixelSize() <= qRound(checkPixels * z) &&
                     check->font().pixelSize() >= qRound(checkPixels * z) - 2,
                 qPrintable(QString("%1 px at 100 %, %2 px zoomed")
                                .arg(checkPixels)
                                .arg(check->font().pixelSize())));
        QStyleOptionButton option;
        option.initFrom(check);
        const int room =
            check->width() -
            check->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, check) -
            check->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, check);
        const QStringList lines = check->text().split('\n');
        QCOMPARE(lines.join(' '), QString("Balls Bounce off each other"));
        for (const QString& line : lines)
            QVERIFY2(check->fontMetrics().horizontalAdvance(line) <= room, qPrintable(line));
        QVERIFY(lines.size() * check->fontMetrics().lineSpacing() <= check->height());
    }

    // Back at 100 % every window is drawn exactly as before it was zoomed.
    void backAt100IsAsBefore_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* name : {"StartingScreen", "MainScreen", "Form1", "PingBopple", "WinForm",
                                 "HowToPlay", "About"})
            QTest::newRow(name) << name;
    }
    void backAt100IsAsBefore()
    {
        QFETCH(QString, window);
        platform::Form& form = fx->openWindow(window);
        if (dynamic_cast<PingBopple*>(&form)) // the balls stand still
            fx->field().edit([](Match& m) { m.timers.setEnabled(MatchTimers::Timer3, false); });
        const QImage before = form.grab().toImage();
        platform::setZoomPercent(300);
        platform::setZoomPercent(100);
        QCOMPARE(form.grab().toImage(), before);
    }

    // Ctrl+Plus (or Ctrl+=, or the keypad's Plus), Ctrl+Minus and Ctrl+0 in any window
    // change the zoom, whichever control has the focus, and the listener hears of it.
    void zoomKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier;
        const int shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;
        const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
        QTest::newRow("start, Ctrl+Plus on a button")
            << "StartingScreen" << 100 << int(Qt::Key_Plus) << shiftCtrl << 150;
        QTest::newRow("start, Ctrl+Minus")
            << "StartingScreen" << 200 << int(Qt::Key_Minus) << ctrl << 150;
        QTest::newRow("modes, Ctrl+=") << "MainScreen" << 150 << int(Qt::Key_Equal) << ctrl << 200;
        QTest::newRow("custom, keypad Plus in a text box")
            << "Form1" << 100 << int(Qt::Key_Plus) << keypad << 150;
        QTest::newRow("custom, Ctrl+0 in a text box")
            << "Form1" << 250 << int(Qt::Key_0) << ctrl << 100;
        QTest::newRow("field, Ctrl+Plus")
            << "PingBopple" << 100 << int(Qt::Key_Plus) << ctrl << 150;
        QTest::newRow("field, keypad Minus")
            << "PingBopple" << 150 << int(Qt::Key_Minus) << keypad << 100;
        QTest::newRow("result, Ctrl+0") << "WinForm" << 300 << int(Qt::Key_0) << ctrl << 100;
        QTest::newRow("instructions, Ctrl+Plus at the top")
            << "HowToPlay" << 300 << int(Qt::Key_Plus) << ctrl << 300;
        QTest::newRow("instructions, Ctrl+Minus at the bottom")
            << "HowToPlay" << 100 << int(Qt::Key_Minus) << ctrl << 100;
        QTest::newRow("plain Plus is no zoom")
            << "StartingScreen" << 100 << int(Qt::Key_Plus) << int(Qt::NoModifier) << 100;
        QTest::newRow("Ctrl+Alt+Plus is no zoom")
            << "StartingScreen" << 100 << int(Qt::Key_Plus)
            << int(Qt::ControlModifier | Qt::AltModifier) << 100;
    }
    void zoomKeys()
    {
        QFETCH(QString, window);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        platform::Form& form = fx->openWindow(window);
        platform::setZoomPercent(from);
        QList<int> heard;
        platform::onZoomChanged([&](int percent) { heard << percent; });
        const QStringList windows = fx->visibleWindows();
        auto* textBox = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QString text = textBox ? textBox->text() : QString();

        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(platform::zoomPercent(), to);
        QCOMPARE(heard, to == from ? QList<int>() : QList<int>{to});
        QCOMPARE(form.size(), (form.layoutSize() * (to / 100.0)).toSize());
        QCOMPARE(fx->visibleWindows(), windows);
        if (textBox)
            QCOMPARE(textBox->text(), text); // nothing typed
    }

    // Any character key leaves the About window, the zoom keys too: they do not zoom there.
    void aboutLeavesOnZoomKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << int(Qt::ControlModifier);
    }
    void aboutLeavesOnZoomKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        fx->openWindow("About");
        platform::setZoomPercent(200);
        type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(fx->visibleWindows(), QStringList{"StartingScreen"});
        QCOMPARE(platform::zoomPercent(), 200);
    }

    // Only the steps at which every window fits the screen's available area are offered: a
    // larger one asked for (a saved zoom) gives the largest that fits, Ctrl+Plus stops there.
    void stepsFitTheScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("largest");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 150;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 200;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 250;
        QTest::newRow("2560 x 1440") << QSize(2560, 1440) << 300;
        QTest::newRow("800 x 600: the designed size still") << QSize(800, 600) << 100;
    }
    void stepsFitTheScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, largest);
        onScreen(screen);
        for (int step : platform::zoomSteps)
            QCOMPARE(platform::zoomFits(step), step <= largest);
        platform::setZoomPercent(300);
        QCOMPARE(platform::zoomPercent(), largest);
        platform::zoomIn();
        QCOMPARE(platform::zoomPercent(), largest);

        // Every window at that step lies inside the screen, Options the largest of them.
        platform::setZoomPercent(100);
        const std::vector<platform::Form*> windows = allWindows(*fx);
        const std::vector<QSizeF> declared = options::windowSizes();
        for (platform::Form* window : windows) {
            platform::zoomIn(); // up to the largest, as often as there are windows
            QVERIFY2(std::find(declared.begin(), declared.end(), window->layoutSize() * 15.0) !=
                         declared.end(),
                     qPrintable(window->objectName() + " is not among the window sizes"));
        }
        QCOMPARE(platform::zoomPercent(), largest);
        for (platform::Form* window : windows)
            QVERIFY2(QRect(QPoint(), screen).contains(window->frameGeometry()),
                     qPrintable(QString("%1 at %2, %3, %4 x %5")
                                    .arg(window->objectName())
                                    .arg(window->x())
                                    .arg(window->y())
                                    .arg(window->width())
                                    .arg(window->height())));
    }

    // A window keeps its centre through the steps, moved inside the screen where it would
    // leave it, and comes back to its place at 100 %; one the player moved keeps its new place.
    void windowsStayOnTheScreen()
    {
        onScreen(QSize(1280, 1024));
        platform::Form& start = fx->openWindow("StartingScreen");
        QCOMPARE(QRect(start.pos(), start.size()), QRect(120, 89, 390, 360));
        platform::setZoomPercent(150);
        QCOMPARE(QRect(start.pos(), start.size()), QRect(23, 0, 585, 540));
        platform::setZoomPercent(200);
        QCOMPARE(QRect(start.pos(), start.size()), QRect(0, 0, 780, 720));
        platform::setZoomPercent(100);
        QCOMPARE(QRect(start.pos(), start.size()), QRect(120, 89, 390, 360));

        start.move(800, 600);
        platform::setZoomPercent(200);
        QCOMPARE(start.size(), QSize(780, 720));
        QCOMPARE(start.frameGeometry().bottomRight(), QPoint(1279, 1023)); // in the corner
        platform::setZoomPercent(100);
        QCOMPARE(QRect(start.pos(), start.size()), QRect(800, 600, 390, 360));
    }

    // Full screen: the layout as large as it fits, uniformly, centred on whole pixels.
    void fitted_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("1280 x 1024: as wide as the screen")
            << QSizeF(1280, 1024) << 1280 / 322.0 << QPointF(0, 47);
        QTest::newRow("1920 x 1080: as high as the screen")
            << QSizeF(1920, 1080) << 1080 / 234.0 << QPointF(217, 0);
        QTest::newRow("its own size") << QSizeF(322, 234) << 1.0 << QPointF(0, 0);
    }
    void fitted()
    {
        QFETCH(QSizeF, area);
        QFETCH(double, scale);
        QFETCH(QPointF, offset);
        const auto view = platform::Form::fitted(QSizeF(322, 234), area);
        QCOMPARE(view.scale, scale);
        QCOMPARE(view.offset, offset);
    }

    // F11 during a game: the field fills the screen, black around it, the balls round, the
    // pointer hidden; F11 again brings back the window where it was, at the zoom.
    void f11TogglesFullScreen()
    {
        platform::setZoomPercent(150);
        PingBopple& field = static_cast<PingBopple&>(fx->openWindow("PingBopple"));
        loneBall();
        const QRect windowed = field.geometry();

        type(Qt::Key_F11, Qt::NoModifier);
        const QRect screen = field.screen()->geometry();
        QCOMPARE(field.geometry(), screen);
        QVERIFY(field.windowState() & Qt::WindowFullScreen);
        const auto view = platform::Form::fitted(field.layoutSize(), screen.size());
        QCOMPARE(field.view(), view);
        QCOMPARE(field.cursor().shape(), Qt::BlankCursor);

        const QImage shot = field.grab().toImage();
        const QRect area = field.toWindow(QRectF(QPointF(), field.layoutSize()));
        const QPoint middle = area.center();
        QCOMPARE(colourAt(shot, middle.x(), area.top() - 1), QColor(Qt::black));
        QCOMPARE(colourAt(shot, middle.x(), area.top() + 1), QColor(192, 192, 192));
        QCOMPARE(colourAt(shot, middle.x(), area.bottom() - 1), QColor(192, 192, 192));
        QCOMPARE(colourAt(shot, middle.x(), area.bottom() + 2), QColor(Qt::black));
        const QRect ball =
            inkBox(shot, field.toWindow(QRectF(95, 95, 30, 30)), QColor(192, 192, 192));
        QCOMPARE(ball.width(), ball.height());
        QVERIFY2(qAbs(ball.width() - 17 * view.scale) <= 1,
                 qPrintable(QString("the ball is %1 px across").arg(ball.width())));

        type(Qt::Key_F11, Qt::NoModifier);
        QVERIFY(!(field.windowState() & Qt::WindowFullScreen));
        QCOMPARE(field.geometry(), windowed);
        QCOMPARE(field.minimumSize(), field.maximumSize());
        QCOMPARE(field.view(), (platform::Form::View{1.5, QPointF()}));
        QCOMPARE(field.cursor().shape(), Qt::ArrowCursor);
    }

    // The end of a game brings the window back; a game started with the preference set comes
    // up full screen, and other windows keep their pointer.
    void gameEndLeavesFullScreen()
    {
        PingBopple& field = fx->field();
        field.playInFullScreen = true;
        Forms::startingScreen().Hide();
        fx->startGame(Rules::party());
        QVERIFY(field.isFullScreenLayout());
        QCOMPARE(field.geometry(), field.screen()->geometry());
        QCOMPARE(field.cursor().shape(), Qt::BlankCursor);

        fx->press(Qt::Key_Escape); // the game ends
        QCOMPARE(fx->visibleWindows(), QStringList{"WinForm"});
        QVERIFY(!field.isFullScreenLayout());
        QVERIFY(!(field.windowState() & Qt::WindowFullScreen));
        QCOMPARE(field.size(), QSize(322, 234));
        QCOMPARE(field.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(fx->result().cursor().shape(), Qt::ArrowCursor);

        field.playInFullScreen = false;
        fx->startGame(Rules::party());
        QVERIFY(!field.isFullScreenLayout());
        QCOMPARE(field.size(), QSize(322, 234));
    }

    // A window in full screen takes clicks and repaints where its layout is drawn.
    void fullScreenMapsClicksAndRepaints()
    {
        struct Window : platform::Form {
            Window()
                : Form({"Test", 0, 0, 3000, 1500, QColor(192, 192, 192)}) // 200 x 100
            {
                target.move(300, 300, 600, 600);
                target.setFill(Qt::blue);
                target.onClick = [this] { events << "target"; };
                addControl(target);
            }
            void Form_Click() override { events << "window"; }
            void paintEvent(QPaintEvent* event) override
            {
                painted += event->region();
                Form::paintEvent(event);
            }
            platform::Shape target;
            QStringList events;
            QRegion painted;
        } window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setFullScreen(true);
        const auto view = window.view();
        const auto at = [&](double x, double y) {
            return (QPointF(x, y) * view.scale + view.offset).toPoint();
        };
        QVERIFY(view.scale > 1);

        QTest::mouseClick(&window, Qt::LeftButton, {}, at(40, 40)); // the target's middle
        QTest::mouseClick(&window, Qt::LeftButton, {}, at(150, 50));
        if (view.offset.y() > 0) // beside the layout
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(5, int(view.offset.y()) / 2));
        QCOMPARE(window.events, (QStringList{"target", "window"}));

        QCoreApplication::processEvents();
        window.painted = QRegion();
        window.target.setLeft(1500); // to 100, 20
        window.flushChanges();
        QCoreApplication::processEvents();
        const QRect entered = QRectF(at(100, 20), at(140, 60)).toRect();
        QVERIFY(window.painted.contains(entered));
        QVERIFY(window.painted.contains(QRectF(at(20, 20), at(60, 60)).toRect()));
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"

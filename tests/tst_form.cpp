// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Runtime.h"
#include "platform/Shape.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QTest>

// A small window that records what its handlers saw and what it painted.
class RecordingForm : public platform::Form {
public:
    RecordingForm()
        : Form({"Test", 600, 300, 3000, 1500, QColor(192, 192, 192)})
    {
        // At 15 twips to a pixel, under covers pixels 20..60 on each axis and over covers 40..80,
        // so they overlap in 40..60.
        under.move(300, 300, 600, 600);
        under.setFill(Qt::blue);
        over.move(600, 600, 600, 600);
        over.setFill(Qt::red);
        // The order controls are added is their drawing order, so over, added last, paints on top
        // where the two overlap.
        addControl(under);
        addControl(over);
    }

    // events holds each handler call as text for exact comparison. painted gathers every region Qt
    // asks to repaint, until showAndSettle clears it.
    QStringList events;
    QRegion painted;
    platform::Shape under, over;

protected:
    void Form_Load() override { events << "Load"; }
    void Form_Unload() override { events << "Unload"; }
    void Form_KeyDown(int code, int shift) override
    {
        events << QString("KeyDown %1 %2").arg(code).arg(shift);
    }
    void Form_KeyUp(int code, int) override { events << QString("KeyUp %1").arg(code); }
    void Form_KeyPress(int ascii) override { events << QString("KeyPress %1").arg(ascii); }
    void Form_Click() override { events << "Click"; }
    void paintEvent(QPaintEvent* event) override
    {
        // The region is recorded before the base class paints, so painted holds exactly what Qt
        // asked to redraw.
        painted += event->region();
        Form::paintEvent(event);
    }
};

class TestForm : public QObject {
    Q_OBJECT

    // Runs the queued repaint request, then the paint it asks for.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    void showAndSettle(RecordingForm& form)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        settle();
        // Clearing after the first full paint means later checks see only the repaints the test's
        // own changes cause.
        form.painted = QRegion();
    }

private slots:
    void init() { platform::useTestRuntime(); }

    void clientAreaFromTwips()
    {
        RecordingForm form;
        // 3000 / 15 = 200 and 1500 / 15 = 100.
        QCOMPARE(form.size(), QSize(200, 100));
        QCOMPARE(form.minimumSize(), form.maximumSize()); // fixed border: no resizing
        QCOMPARE(form.windowTitle(), QString("Test"));
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    }

    void loadRunsOnce()
    {
        RecordingForm form;
        form.load();
        form.load();
        QCOMPARE(form.events, QStringList{"Load"});
    }

    void keyCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("events");
        // Each Qt key arrives as a numeric code: arrows 37 and 39, letters as their capital code,
        // 65 and 83, F1 as 112. KeyPress comes only when the event carries text, with that
        // character's code, so arrows and F1 give KeyDown alone.
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 0 << "" << QStringList{"KeyDown 37 0"};
        QTest::newRow("right arrow")
            << int(Qt::Key_Right) << 0 << "" << QStringList{"KeyDown 39 0"};
        QTest::newRow("a") << int(Qt::Key_A) << 0 << "a"
                           << QStringList{"KeyDown 65 0", "KeyPress 97"};
        // Shift gives a shift value of 1 on KeyDown, and the text "S" gives KeyPress 83.
        QTest::newRow("shift S") << int(Qt::Key_S) << int(Qt::ShiftModifier) << "S"
                                 << QStringList{"KeyDown 83 1", "KeyPress 83"};
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "\x1b"
                                << QStringList{"KeyDown 27 0", "KeyPress 27"};
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << "\r"
                               << QStringList{"KeyDown 13 0", "KeyPress 13"};
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " "
                               << QStringList{"KeyDown 32 0", "KeyPress 32"};
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << QStringList{"KeyDown 112 0"};
    }
    void keyCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QStringList, events);
        RecordingForm form;
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QApplication::sendEvent(&form, &press);
        QCOMPARE(form.events, events);
    }

    void autoRepeatReleaseIsNotKeyUp()
    {
        RecordingForm form;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
        for (QKeyEvent* e : {&press, &repeatRelease, &repeatPress, &release})
            QApplication::sendEvent(&form, e);
        // An auto-repeat release is dropped and an auto-repeat press gives a second KeyDown. Only
        // the final real release becomes KeyUp, so three events are recorded.
        QCOMPARE(form.events, (QStringList{"KeyDown 37 0", "KeyDown 37 0", "KeyUp 37"}));
    }

    void closeBoxRaisesUnload()
    {
        RecordingForm form;
        form.show();
        // Form_Unload here only records the call, yet close reports false and the window stays
        // shown.
        QVERIFY(!form.close()); // the handler decides; this one keeps the window
        QCOMPARE(form.events, QStringList{"Unload"});
        QVERIFY(form.isVisible());
    }

    void nothingRunsAfterEnd()
    {
        RecordingForm form;
        // After End, neither the key click nor close reaches any handler, so events stays empty.
        platform::End();
        QTest::keyClick(&form, Qt::Key_Left);
        form.close();
        QVERIFY(form.events.isEmpty());
    }

    void laterControlsDrawOnTop()
    {
        RecordingForm form;
        const QImage image = form.grab().toImage();
        QCOMPARE(image.pixelColor(25, 25), QColor(Qt::blue)); // under only
        // The pixel (50,50) lies inside both shapes. After over is hidden, under shows there.
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::red));  // both: the later one wins
        // The pixel (150,80) lies outside both shapes and shows the form's own gray.
        QCOMPARE(image.pixelColor(150, 80), QColor(192, 192, 192));
        form.over.setVisible(false);
        QCOMPARE(form.grab().toImage().pixelColor(50, 50), QColor(Qt::blue));
    }

    void movingRepaintsOnlyWhereItWasAndWhereItGoes()
    {
        RecordingForm form;
        showAndSettle(form);
        const QRect before = form.over.paintArea();
        form.over.setLeft(2100);
        // Setting top to its current value must add no repaint.
        form.over.setTop(600); // unchanged: no extra work
        settle();
        const QRect after = form.over.paintArea();
        QVERIFY(!form.painted.isEmpty());
        // Taking both rectangles away from the painted region must leave nothing, so no area
        // outside the old and new places was repainted.
        QVERIFY((form.painted - (QRegion(before) + after)).isEmpty());
        QVERIFY(!form.painted.contains(QPoint(120, 20))); // far from both places
    }

    void hidingRepaintsTheAreaLeft()
    {
        RecordingForm form;
        showAndSettle(form);
        const QRect area = form.over.paintArea();
        form.over.setVisible(false);
        settle();
        // The repainted area is exactly the rectangle the shape left.
        QCOMPARE(form.painted.boundingRect(), area);
    }

    void clicksGoToTheControlUnderThePointer()
    {
        RecordingForm form;
        platform::Image picture;
        picture.move(1800, 300, 600, 600);
        int clicks = 0;
        picture.onClick = [&] { ++clicks; };
        form.addControl(picture);
        form.show();
        // The point (140,40) lies inside the picture's pixels 120..160 by 20..60, so its onClick
        // runs and the form gets no Click. The point (190,90) is outside every control, so only
        // the form's Click is recorded.
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(140, 40));
        QCOMPARE(clicks, 1);
        QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(190, 90));
        QCOMPARE(form.events, QStringList{"Click"});
    }

    void labelTextShrinksToFit()
    {
        platform::registerFontSubstitutions();
        platform::Label label;
        // 375 x 495 twips make the 25 x 33 pixel box measured below. The 0.5 of slack allows for
        // fractional font metrics.
        label.move(0, 0, 375, 495);
        label.setCaption("P1 score");
        const QFont fitted = label.fittedFont();
        // The fitted font is never larger than the label's own font.
        QVERIFY(fitted.pixelSize() <= label.font().pixelSize());
        const QRectF box(0, 0, 25, 33);
        const QRectF needed = QFontMetricsF(fitted).boundingRect(
            box, Qt::AlignHCenter | Qt::TextWordWrap, "P1 score");
        QVERIFY2(needed.width() <= 25.5 && needed.height() <= 33.5,
                 qPrintable(QString("needs %1 x %2").arg(needed.width()).arg(needed.height())));
    }
};

QTEST_MAIN(TestForm)
#include "tst_form.moc"

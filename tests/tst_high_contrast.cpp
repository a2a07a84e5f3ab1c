// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/Keyboard.h"

#include "options/Apply.h"
#include "options/Options.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QColor c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// WCAG 2 contrast ratio, 1 to 21.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast the option promises: WCAG AAA.
constexpr double enough = 7.0;

QString describe(QColor a, QColor b)
{
    return QStringLiteral("%1 on %2: %3:1").arg(a.name(), b.name()).arg(contrast(a, b), 0, 'f', 2);
}

QColor fieldColour(const PingBopple& f)
{
    return f.palette().color(QPalette::Window);
}

// The colours a label paints: its text colour (the commonest colour of its
// letters) and its own background, invalid where it has none.
struct LabelColours {
    QColor text, back;
};

LabelColours paintedColours(const PingBopple& field, const platform::Label& label)
{
    // Painted alone on a colour no label uses, twice as fine as the screen,
    // so that even small letters have strokes wholly in the text colour.
    const QColor none(255, 0, 255);
    const qreal dpr = 2;
    QImage image((field.layoutSize() * dpr).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(none);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    label.paint(painter);
    painter.end();

    const QRectF box(label.left() / 15, label.top() / 15, label.width() / 15, label.height() / 15);
    // Inside the outline a label on a wall leaves showing.
    const int edge = int(label.sideEdge() * dpr);
    const QRect pixels =
        QRectF(box.topLeft() * dpr, box.size() * dpr).toRect().adjusted(1 + edge, 1, -1 - edge, -1);
    const QColor corner = image.pixelColor(pixels.topLeft());
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (const QRgb p = image.pixel(x, y); p != corner.rgb())
                ++counts[p];
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](auto a, auto b) { return a.second < b.second; });
    return {commonest == counts.end() ? QColor() : QColor(commonest->first),
            corner == none ? QColor() : corner};
}

} // namespace

// The high-contrast colours of the playfield: balls and paddles against the
// field and every label against what it stands on at 7:1 or more, set at once
// from the settings, also during a game, and gone again without a trace.
class TestHighContrast : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<GameFixture> fx;
    PingBopple* f = nullptr;

    static void turn(bool on)
    {
        options::Values values = options::settings().values();
        values.highContrast = on;
        options::change(values);
    }

    static QAbstractButton* control(const QString& name)
    {
        for (auto* button : options::window().findChildren<QAbstractButton*>())
            if (button->accessibleName() == name)
                return button;
        return nullptr;
    }

    static QString savedValue()
    {
        QSettings file(options::settings().path(), QSettings::IniFormat);
        return file.value(QStringLiteral("display/highContrast")).toString();
    }

private slots:
    void init()
    {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
        options::settings().load();
        fx = std::make_unique<GameFixture>();
        f = &fx->field();
    }
    void cleanup()
    {
        fx.reset();
        home.reset();
    }

    // Balls and paddles against the field, as set in a game in progress. The
    // balls are white in a black rim thicker than the plain one.
    void shapesStandOut_data()
    {
        QTest::addColumn<int>("object"); // -1 to -13: ball 0 to 12
        QTest::newRow("ball 0") << -1;
        QTest::newRow("ball 12") << -13;
        QTest::newRow("top paddle") << 1;
        QTest::newRow("bottom paddle") << 2;
    }
    void shapesStandOut()
    {
        QFETCH(int, object);
        fx->startGame(Rules::party());
        const auto shape = [&]() -> const platform::Shape& {
            return object < 0 ? f->Ball(-object - 1) : f->Object(object);
        };
        const int plainRim = shape().borderWidth();
        turn(true);
        QVERIFY(f->highContrast());
        const QColor fill = shape().fillColour();
        QVERIFY2(contrast(fill, fieldColour(*f)) >= enough,
                 qPrintable(describe(fill, fieldColour(*f))));
        if (object < 0) {
            QCOMPARE(fill, QColor(Qt::white));
            QCOMPARE(shape().borderColour(), QColor(Qt::black));
            QVERIFY2(shape().borderWidth() > plainRim,
                     qPrintable(QString::number(shape().borderWidth())));
        }
    }

    // Each label as it paints itself, against its own box or, where it has
    // none, against everything it may stand over.
    void labelsReadable_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("inCountdown");
        for (const char* label : {"P1 score", "P2 score", "Time", "seconds", "score 1", "score 2"})
            QTest::newRow(label) << label << false;
        QTest::newRow("countdown digit") << "digit" << true;
        QTest::newRow("Paused in a countdown") << "Paused" << true;
        QTest::newRow("Paused over the balls") << "Paused" << false;
    }
    void labelsReadable()
    {
        QFETCH(QString, label);
        QFETCH(bool, inCountdown);
        const std::map<QString, platform::Label*> labels{{"P1 score", &f->Label3},
                                                         {"P2 score", &f->Label2},
                                                         {"Time", &f->Label1},
                                                         {"seconds", &f->TimeLabel},
                                                         {"score 1", &f->PlayerLabel(1)},
                                                         {"score 2", &f->PlayerLabel(2)},
                                                         {"digit", &f->LabelTime},
                                                         {"Paused", &f->LabelPaused}};
        const platform::Label& l = *labels.at(label);
        turn(true);

        LabelColours painted;
        QList<QColor> behind;
        const auto measure = [&] {
            f->setPaused(true);
            painted = paintedColours(*f, l);
            // What shows through a label without a box of its own: the field,
            // and in play the balls the game froze under it.
            behind = {fieldColour(*f)};
            if (!f->LabelTime.isVisible())
                behind << f->Ball(0).fillColour() << f->Ball(0).borderColour();
            f->setPaused(false);
        };
        if (inCountdown)
            fx->at(1500, measure);
        fx->startGame(Rules::party());
        if (!inCountdown)
            measure();

        QVERIFY2(painted.text.isValid(), "the label painted no text");
        for (const QColor& back : painted.back.isValid() ? QList<QColor>{painted.back} : behind)
            QVERIFY2(contrast(painted.text, back) >= enough,
                     qPrintable(describe(painted.text, back)));
    }

    // Turned on and off again, in a countdown or in play, with every label
    // showing: the field looks exactly as before, pixel for pixel.
    void offRestoresEveryColour_data()
    {
        QTest::addColumn<bool>("inCountdown");
        QTest::newRow("in a countdown") << true;
        QTest::newRow("in play") << false;
    }
    void offRestoresEveryColour()
    {
        QFETCH(bool, inCountdown);
        QImage plain, high, again;
        const auto toggle = [&] {
            f->setPaused(true);
            for (int i = 0; i < 13; ++i)
                fx->placeBall(i, 1000 + 230 * i, 1500 + (i % 3) * 150, 0, 0);
            plain = f->grab().toImage();
            turn(true);
            high = f->grab().toImage();
            turn(false);
            again = f->grab().toImage();
            f->setPaused(false);
        };
        if (inCountdown)
            fx->at(1500, toggle);
        fx->startGame(Rules::party());
        if (!inCountdown)
            toggle();
        QVERIFY(!plain.isNull());
        QVERIFY2(high != plain, "high contrast changed nothing");
        QVERIFY2(again == plain, "the plain colours did not all come back");
        QVERIFY(!f->highContrast());
    }

    // The check box in Options, by mouse or by Space: in effect and saved at
    // once; Reset to defaults turns it off. A file that has it on starts the
    // game with it on.
    void optionsCheckBox_data()
    {
        QTest::addColumn<bool>("bySpace");
        QTest::newRow("clicked") << false;
        QTest::newRow("Space") << true;
    }
    void optionsCheckBox()
    {
        QFETCH(bool, bySpace);
        Forms::pingBopple();
        QTest::mouseClick(Forms::startingScreen().Command5, Qt::LeftButton);
        QCOMPARE(fx->visibleWindows(), QStringList{"Options"});
        QAbstractButton* box = control("High contrast");
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        if (bySpace) {
            options::window().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&options::window()));
            box->setFocus(Qt::TabFocusReason);
            keys::type(Qt::Key_Space);
        } else {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        }
        QVERIFY(box->isChecked());
        QVERIFY(f->highContrast());
        QCOMPARE(savedValue(), QString("true"));

        QTest::mouseClick(options::window().Command1, Qt::LeftButton);
        QVERIFY(!f->highContrast());
        QVERIFY(!box->isChecked());
        QVERIFY(!QFileInfo::exists(options::settings().path()));

        fx.reset();
        QDir().mkpath(QFileInfo(options::settings().path()).path());
        QFile file(options::settings().path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[display]\nhighContrast=true\n");
        file.close();
        fx = std::make_unique<GameFixture>();
        options::start();
        QVERIFY(Forms::pingBopple().highContrast());
    }
};

QTEST_MAIN(TestHighContrast)
#include "tst_high_contrast.moc"

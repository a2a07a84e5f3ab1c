// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "i18n/Language.h"
#include "platform/Label.h"
#include "platform/Line.h"
#include "platform/Runtime.h"
#include "platform/Shape.h"
#include "platform/Twips.h"
#include "platform/Zoom.h"
#include "screens/About.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "setup/Form1.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <map>

namespace {

// Device pixels for a logical length or place, as a screen at this scale shows it.
int device(double logical, qreal dpr)
{
    return int(std::floor(logical * dpr + 0.5));
}

QImage canvas(QSizeF logical, qreal dpr, QColor background)
{
    QImage image((logical * dpr).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    return image;
}

// One control painted alone, the way its form paints it.
QImage paintAlone(const platform::LightControl& control, QSizeF logical, qreal dpr,
                  QColor background)
{
    QImage image = canvas(logical, dpr, background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    control.paint(painter);
    return image;
}

// A whole window as a screen at this scale shows it.
QImage renderWindow(QWidget& window, qreal dpr)
{
    QImage image = canvas(window.size(), dpr, Qt::magenta);
    window.render(&image);
    return image;
}

// The device pixels of a control's paint area.
QRect deviceArea(const platform::LightControl& control, qreal dpr)
{
    const QRect area = control.paintArea();
    return QRect(QPoint(device(area.left(), dpr), device(area.top(), dpr)),
                 QPoint(device(area.right() + 1, dpr) - 1, device(area.bottom() + 1, dpr) - 1));
}

// Bounds of the pixels for which `is` holds.
QRect boundsOf(const QImage& image, const std::function<bool(QColor)>& is, QRect area = QRect())
{
    area = area.isNull() ? image.rect() : area & image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (is(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.left()).arg(r.top());
}

int brightness(QColor c)
{
    return c.red() + c.green() + c.blue();
}

// Every window, loaded.
void loadAllWindows()
{
    Forms::pingBopple();
    Forms::winForm();
    Forms::mainScreen();
    Forms::form1();
    Forms::startingScreen();
    Forms::howToPlay();
    Forms::about();
}

platform::Form& windowNamed(const QString& name)
{
    for (platform::Form* form : Forms::loadedWindows())
        if (form->objectName() == name)
            return *form;
    qFatal("no window %s", qPrintable(name));
}

std::vector<platform::Line*> linesOf(platform::Form& window)
{
    std::vector<platform::Line*> lines;
    for (platform::LightControl* control : window.zOrder())
        if (auto* line = dynamic_cast<platform::Line*>(control))
            lines.push_back(line);
    return lines;
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

    static void addScales()
    {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("150 %") << 1.5;
        QTest::newRow("200 %") << 2.0;
    }

private slots:
    // The white lines of the start screen and the rules of the instructions: each pixel in the
    // full colour, as thick as one logical pixel in whole device pixels, from where the line
    // starts, and nothing outside the area repainted when it changes.
    void thinLinesLightWholePixels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<qreal>("dpr");
        for (const char* window : {"StartingScreen", "HowToPlay"})
            for (const qreal dpr : {1.0, 1.5, 2.0})
                QTest::addRow("%s @%g", window, dpr) << QString::fromLatin1(window) << dpr;
    }
    void thinLinesLightWholePixels()
    {
        QFETCH(QString, window);
        QFETCH(qreal, dpr);
        GameFixture fixture;
        loadAllWindows();
        platform::Form& form = windowNamed(window);
        const std::vector<platform::Line*> lines = linesOf(form);
        QVERIFY(lines.size() >= 3);
        const int thickness = std::max(1, device(1, dpr));

        for (std::size_t n = 0; n < lines.size(); ++n) {
            const platform::Line& line = *lines[n];
            // Room round the window: a rule may run to its edge.
            const QImage image = paintAlone(line, form.size() + QSize(8, 8), dpr, Qt::black);
            const auto lit = [](QColor c) { return c != QColor(Qt::black); };
            const QRect drawn = boundsOf(image, lit);
            const QString which =
                QStringLiteral("line %1 of %2 (%3)").arg(n + 1).arg(lines.size()).arg(text(drawn));
            QVERIFY2(!drawn.isEmpty(), qPrintable(which));
            QVERIFY2(deviceArea(line, dpr).contains(drawn),
                     qPrintable(which + " outside " + text(deviceArea(line, dpr))));
            // Where the line runs: its box, the pixels across it added.
            const bool steep = line.height() > line.width();
            const QRect box(
                QPoint(device(platform::toPixels(line.left()), dpr),
                       device(platform::toPixels(line.top()), dpr)),
                QSize(device(platform::toPixels(line.width()), dpr) + (steep ? thickness : 0),
                      device(platform::toPixels(line.height()), dpr) + (steep ? 0 : thickness)));
            const QMargins slack(thickness, thickness, thickness, thickness);
            QVERIFY2(box.marginsAdded(slack).contains(drawn) &&
                         drawn.marginsAdded(slack).contains(box),
                     qPrintable(which + " instead of " + text(box)));

            // Along the line, every step lights `thickness` pixels across it, all full white.
            const int steps = steep ? drawn.height() : drawn.width();
            for (int i = 0; i < steps; ++i) {
                int across = 0;
                for (int j = 0; j < (steep ? drawn.width() : drawn.height()); ++j) {
                    const QPoint p =
                        steep ? drawn.topLeft() + QPoint(j, i) : drawn.topLeft() + QPoint(i, j);
                    const QColor c = image.pixelColor(p);
                    if (!lit(c))
                        continue;
                    ++across;
                    QVERIFY2(c == QColor(Qt::white),
                             qPrintable(QStringLiteral("%1: pixel %2,%3 is %4, not white")
                                            .arg(which)
                                            .arg(p.x())
                                            .arg(p.y())
                                            .arg(c.name())));
                }
                QVERIFY2(across == thickness,
                         qPrintable(QStringLiteral("%1: %2 pixels across at step %3, not %4")
                                        .arg(which)
                                        .arg(across)
                                        .arg(i)
                                        .arg(thickness)));
            }
        }
    }

    // Balls and paddles moving over the field: one drawn size in every position, whole or not,
    // on whole device pixels (a rectangle's side is in the border colour, unblended), a ball
    // as wide as it is high, all inside the area repainted when it moves.
    void shapesKeepTheirSizeWhereverTheyAre_data()
    {
        QTest::addColumn<int>("object");
        QTest::addColumn<qreal>("dpr");
        for (const qreal dpr : {1.0, 1.5, 2.0}) {
            QTest::addRow("ball @%g", dpr) << -1 << dpr;
            QTest::addRow("top paddle @%g", dpr) << 1 << dpr;
            QTest::addRow("bottom paddle @%g", dpr) << 2 << dpr;
        }
    }
    void shapesKeepTheirSizeWhereverTheyAre()
    {
        QFETCH(int, object);
        QFETCH(qreal, dpr);
        GameFixture fixture;
        PingBopple& field = fixture.field();
        platform::Shape& shape = object < 0 ? field.Ball(0) : field.Object(object);
        shape.setVisible(true);
        const QColor background(192, 192, 192);
        const auto drawn = [&](QColor c) { return c != background; };

        QSize size;
        // A paddle steps 170 or 240 twips at a time; balls go anywhere.
        for (const double left : {2040.0, 2210.0, 2047.0, 2052.5, 2049.9, 2380.0, 375.0}) {
            for (const double top : {0.0, 1561.0, 1567.5, 3240.0}) {
                shape.setLeft(left);
                shape.setTop(top);
                const QImage image = paintAlone(shape, field.size(), dpr, background);
                const QRect bounds = boundsOf(image, drawn);
                const QString where =
                    QStringLiteral("at %1, %2: drawn %3").arg(left).arg(top).arg(text(bounds));
                if (size.isEmpty())
                    size = bounds.size();
                QVERIFY2(
                    bounds.size() == size,
                    qPrintable(
                        where +
                        QStringLiteral(", elsewhere %1x%2").arg(size.width()).arg(size.height())));
                QVERIFY2(deviceArea(shape, dpr).contains(bounds),
                         qPrintable(where + " outside " + text(deviceArea(shape, dpr))));
                if (shape.kind() == platform::Shape::Circle) {
                    QVERIFY2(bounds.width() == bounds.height(), qPrintable(where));
                } else {
                    const int middle = bounds.center().y();
                    QVERIFY2(image.pixelColor(bounds.left(), middle) == shape.borderColour(),
                             qPrintable(where + ": blurred left side"));
                    QVERIFY2(image.pixelColor(bounds.right(), middle) == shape.borderColour(),
                             qPrintable(where + ": blurred right side"));
                }
            }
        }
        const QSizeF box = platform::toPixels(0, 0, shape.width(), shape.height()).size();
        const int across = device(std::min(box.width(), box.height()), dpr);
        if (shape.kind() == platform::Shape::Circle)
            QCOMPARE(size, QSize(across, across));
        else
            QCOMPARE(size, QSize(device(box.width(), dpr), device(box.height(), dpr)));
    }

    // Every label of every window, with the captions the game gives it: text that fits its box
    // as drawn (its ink, not the line box around it) keeps its size; text is never cut, and its
    // ink stays inside the box.
    void labelsShrinkOnlyTextThatDoesNotFit_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        GameFixture fixture;
        loadAllWindows();
        // Captions the game sets later, beside the ones the windows start with.
        const std::multimap<QString, QString> later = {
            {QStringLiteral("3"), QStringLiteral("0")},
            {QStringLiteral("3"), QStringLiteral("1")},
            {QStringLiteral("-----"), QStringLiteral("60")},
            {QStringLiteral("0"), QStringLiteral("12")},
            {QStringLiteral("   Tie Game!"), QStringLiteral("Player 1 Wins!")},
            {QStringLiteral("   Tie Game!"), QStringLiteral("Player 2 Wins!")},
            {QString(),
             QStringLiteral(
                 "Player 1 12 : 10 Player 2")}, // the final score, empty until a game ends
        };
        for (platform::Form* form : Forms::loadedWindows()) {
            const auto& controls = form->zOrder();
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const auto* label = dynamic_cast<const platform::Label*>(controls[i]);
                if (!label)
                    continue;
                QStringList captions;
                if (!label->caption().isEmpty())
                    captions << label->caption();
                const auto [from, to] = later.equal_range(label->caption());
                for (auto it = from; it != to; ++it)
                    captions << it->second;
                for (const QString& caption : captions)
                    QTest::addRow("%s #%d \"%s\"", qPrintable(form->objectName()), int(i),
                                  qPrintable(caption))
                        << form->objectName() << int(i) << caption;
            }
        }
    }
    void labelsShrinkOnlyTextThatDoesNotFit()
    {
        QFETCH(QString, window);
        QFETCH(int, index);
        QFETCH(QString, caption);
        GameFixture fixture;
        loadAllWindows();
        platform::Form& form = windowNamed(window);
        auto& label = dynamic_cast<platform::Label&>(*form.zOrder().at(std::size_t(index)));
        label.setCaption(caption);
        label.setVisible(true);
        const QRectF box =
            platform::toPixels(label.left(), label.top(), label.width(), label.height());

        // Beside a figure's outline, the ink keeps a pixel clear of it.
        const int side = label.sideEdge() > 0 ? label.sideEdge() + 1 : 0;
        // The ink of the caption in a font, wrapped at the width it has, measured on pixels.
        const auto inkIn = [&](const QFont& font, qreal dpr) {
            QImage image = canvas(QSizeF(box.width() + 40, box.height() * 6 + 40), dpr, Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(20, 20, box.width() - 2 * side, box.height() * 6),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip,
                             caption);
            painter.end();
            return boundsOf(image, [](QColor c) { return c != QColor(Qt::white); }).size();
        };
        const QSize natural = inkIn(label.font(), 1);
        const bool fits =
            natural.width() <= box.width() - 2 * side && natural.height() <= box.height();
        const QString sizes = QStringLiteral("box %1x%2, ink at %3 px %4x%5, drawn at %6 px")
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(label.font().pixelSize())
                                  .arg(natural.width())
                                  .arg(natural.height())
                                  .arg(label.fittedFont().pixelSize());
        // On a wall, letters set narrower may make it fit at its own size.
        const QFont fitted = label.fittedFont();
        const bool narrowed = fitted.stretch() != 0 && fitted.stretch() < 100;
        if (fits)
            QVERIFY2(fitted.pixelSize() == label.font().pixelSize() && !narrowed,
                     qPrintable("shrunk text that fits: " + sizes));
        else
            QVERIFY2(fitted.pixelSize() < label.font().pixelSize() ||
                         (narrowed && label.sideEdge() > 0),
                     qPrintable(sizes));

        for (const qreal dpr : {1.0, 2.0}) {
            const QColor background = Qt::magenta; // no window's colour
            const QImage image = paintAlone(label, form.size(), dpr, background);
            // Ink: what differs from the label's own background, or the window's.
            const QRect boxPixels(QPoint(device(box.left(), dpr), device(box.top(), dpr)),
                                  QSize(device(box.width(), dpr), device(box.height(), dpr)));
            // The label's own fill, inside the outline it leaves showing.
            const QColor fill =
                image.pixelColor(boxPixels.topLeft() + QPoint(device(label.sideEdge(), dpr), 0));
            const QRect ink =
                boundsOf(image, [&](QColor c) { return c != fill && c != background; });
            const QString drawn = QStringLiteral("%1 at %2: ink %3 in box %4")
                                      .arg(sizes)
                                      .arg(dpr)
                                      .arg(text(ink))
                                      .arg(text(boxPixels));
            QVERIFY2(boxPixels.contains(ink), qPrintable(drawn));
            const QSize whole = inkIn(label.fittedFont(), dpr);
            QVERIFY2(
                std::abs(ink.width() - whole.width()) <= dpr &&
                    std::abs(ink.height() - whole.height()) <= dpr,
                qPrintable(drawn +
                           QStringLiteral(", whole %1x%2").arg(whole.width()).arg(whole.height())));
        }
    }

    // The labels on the walls, in every language and at every size the field is drawn at: the
    // walls' outline runs whole down both sides past them, and their captions keep clear of it,
    // with the walls' fill between. High contrast, where the outline is yellow on black.
    void wallLabelsLeaveTheOutline_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("screen"); // full screen on one of this size
        for (const i18n::Language& language : i18n::languages()) {
            const QByteArray code = language.code.toLatin1();
            QTest::addRow("%s, 100 %%", code.constData()) << language.code << 1.0 << 100 << QSize();
            QTest::addRow("%s, screen at 200 %%", code.constData())
                << language.code << 2.0 << 100 << QSize();
            QTest::addRow("%s, zoom 150 %%", code.constData())
                << language.code << 1.0 << 150 << QSize();
            for (const QSize screen : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)})
                QTest::addRow("%s, full screen %dx%d", code.constData(), screen.width(),
                              screen.height())
                    << language.code << 1.0 << 100 << screen;
        }
    }
    void wallLabelsLeaveTheOutline()
    {
        QFETCH(QString, code);
        QFETCH(qreal, dpr);
        QFETCH(int, zoom);
        QFETCH(QSize, screen);
        i18n::use(code);
        GameFixture fixture;
        PingBopple& field = fixture.field();
        field.setHighContrast(true);
        platform::setZoomPercent(zoom);
        field.show();
        if (!screen.isEmpty()) {
            field.setFullScreen(true);
            field.resize(screen);
        }
        const QImage image = renderWindow(field, dpr);
        const platform::Form::View view = field.view();
        field.setFullScreen(false);
        field.hide();
        platform::setZoomPercent(100);
        i18n::use(QStringLiteral("en"));

        const qreal scale = view.scale * dpr;
        const int pixel = std::max(1, int(std::floor(scale + 0.5))); // a layout pixel, on screen
        const QColor outline = field.Object(0).borderColour();
        const QColor fill = field.Object(0).fillColour();
        for (const int wall : {0, 3}) {
            // The wall on the screen; the straight part of its sides, past its rounded corners.
            const QRectF layout =
                platform::toPixels(field.Object(wall).left(), field.Object(wall).top(),
                                   field.Object(wall).width(), field.Object(wall).height());
            const QRectF place(layout.topLeft() * view.scale + view.offset,
                               layout.size() * view.scale);
            const QRect box(QPoint(device(place.left(), dpr), device(place.top(), dpr)),
                            QSize(device(place.width(), dpr), device(place.height(), dpr)));
            const int corner = int(std::ceil(box.width() / 4.0)) + 1;
            for (int y = box.top() + corner; y <= box.bottom() - corner; ++y) {
                for (int i = 0; i < pixel + pixel; ++i) {
                    // Outline, then fill, from each side inwards.
                    for (const int x : {box.left() + i, box.right() - i}) {
                        const QColor want = i < pixel ? outline : fill;
                        const QColor seen = image.pixelColor(x, y);
                        if (seen != want)
                            QFAIL(qPrintable(QStringLiteral("wall %1 at %2,%3 (%4 in from its side "
                                                            "%5): %6, not %7")
                                                 .arg(wall)
                                                 .arg(x)
                                                 .arg(y)
                                                 .arg(i)
                                                 .arg(text(box))
                                                 .arg(seen.name(), want.name())));
                    }
                }
            }
            // The captions stand in the middle of the room between the outlines: the widest
            // line's ink is about as far from one side as from the other.
            int inkLeft = box.right(), inkRight = box.left();
            for (int y = box.top() + corner; y <= box.bottom() - corner; ++y)
                for (int x = box.left() + 2 * pixel; x <= box.right() - 2 * pixel; ++x)
                    if (image.pixelColor(x, y) != fill) {
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                    }
            const int leftGap = inkLeft - box.left(), rightGap = box.right() - inkRight;
            // The glyphs' own side bearings and rounding at odd scales leave a little over.
            QVERIFY2(std::abs(leftGap - rightGap) <= 2 * pixel + 1,
                     qPrintable(QStringLiteral("wall %1 %2: ink %3 px from its left side, %4 px "
                                               "from its right")
                                    .arg(wall)
                                    .arg(text(box))
                                    .arg(leftGap)
                                    .arg(rightGap)));
        }
    }

    // The countdown digit, Century Gothic 24 point bold in a box made for it, at its full size:
    // about 16 x 24 pixels of ink.
    void countdownDigitAtFullSize_data() { addScales(); }
    void countdownDigitAtFullSize()
    {
        QFETCH(qreal, dpr);
        GameFixture fixture;
        platform::Label& digit = fixture.field().LabelTime;
        digit.setVisible(true);
        for (const char* caption : {"3", "2", "1", "0"}) {
            digit.setCaption(QString::fromLatin1(caption));
            const QImage image = paintAlone(digit, fixture.field().size(), dpr, Qt::white);
            const QRect ink = boundsOf(image, [](QColor c) {
                return std::max({c.red(), c.green()}) < 128;
            });
            const QString what =
                QStringLiteral("\"%1\" at %2: ink %3").arg(caption).arg(dpr).arg(text(ink));
            QVERIFY2(ink.height() >= device(22, dpr) && ink.height() <= device(28, dpr),
                     qPrintable(what));
            if (caption != QLatin1String("1"))
                QVERIFY2(ink.width() >= device(14, dpr), qPrintable(what));
        }
    }

    // The Custom Rules speed frame: at its place, its border round the whole box with the top
    // edge through the middle of the caption, the caption breaking it, Slow below it.
    void frameDrawnAtItsPlaceWithCaptionOnBorder_data() { addScales(); }
    void frameDrawnAtItsPlaceWithCaptionOnBorder()
    {
        QFETCH(qreal, dpr);
        GameFixture fixture;
        Form1& dialog = Forms::form1();
        QGroupBox& frame = *dialog.Frame1;
        QCOMPARE(frame.geometry(), QRect(8, 32, 81, 97));
        QCOMPARE(frame.accessibleName(), QStringLiteral("Game Speed"));
        const QImage image = renderWindow(dialog, dpr);
        const QColor background = dialog.palette().color(QPalette::Window);
        const auto line = [&](QColor c) { return brightness(c) < brightness(background) - 60; };
        const auto px = [dpr](double logical) { return device(logical, dpr); };

        // The left side, halfway down: the frame's left edge is its first dark pixel.
        const int middle = px(32 + 97 / 2);
        const QRect left = boundsOf(image, line, QRect(px(4), middle, px(8), 1));
        QVERIFY2(!left.isEmpty() && left.left() == px(8),
                 qPrintable(QStringLiteral("left edge at %1, not %2")
                                .arg(left.isEmpty() ? QStringLiteral("none")
                                                    : QString::number(left.left()))
                                .arg(px(8))));

        // The top, right of the caption: the first dark row, about half a caption down.
        const int captionHeight = QFontMetrics(frame.font()).height();
        const QRect top = boundsOf(image, line, QRect(px(8 + 81 - 6), px(24), 1, px(40)));
        QVERIFY2(!top.isEmpty(), "no top edge");
        const int expected = px(32 + captionHeight / 2);
        QVERIFY2(std::abs(top.top() - expected) <= px(1),
                 qPrintable(QStringLiteral("top edge at %1, not %2").arg(top.top()).arg(expected)));

        // The caption: its ink within the frame's top rows, on both sides of that edge, and the
        // edge broken where it runs.
        const auto dark = [](QColor c) { return brightness(c) < 3 * 90; };
        const QRect caption =
            boundsOf(image, dark, QRect(px(10), px(24), px(60), px(captionHeight + 10)));
        QVERIFY2(
            caption.top() >= px(32) && caption.top() < top.top() && caption.bottom() > top.top(),
            qPrintable(QStringLiteral("caption %1, edge at %2").arg(text(caption)).arg(top.top())));
        const QRect edgeUnderCaption =
            boundsOf(image, line, QRect(caption.left(), top.top(), caption.width(), 1));
        QVERIFY2(boundsOf(
                     image, [&](QColor c) { return !line(c) && !dark(c); },
                     QRect(caption.left(), top.top(), caption.width(), 1))
                         .width() > caption.width() / 4,
                 qPrintable("unbroken edge " + text(edgeUnderCaption)));

        // Slow lies wholly inside, below the edge.
        const QRect slow = dialog.Option1->geometry().translated(frame.pos());
        QVERIFY2(QRect(8, 32, 81, 97).contains(slow) && px(slow.top()) > top.bottom(),
                 qPrintable(text(slow)));
    }

    // About has no title bar, so it draws its own raised edge: light on the top and left, dark
    // on the bottom and right, two pixels wide, all round, over its controls as a window's
    // border is: the frame, flush with the top, does not cut the edge's top side.
    void aboutDrawsItsEdge_data() { addScales(); }
    void aboutDrawsItsEdge()
    {
        QFETCH(qreal, dpr);
        GameFixture fixture;
        About& about = Forms::about();
        const QColor background = about.palette().color(QPalette::Window);

        const QImage image = renderWindow(about, dpr);
        // The frame is there, inside the edge.
        QCOMPARE(image.pixelColor(device(8, dpr), device(100, dpr)).rgb(),
                 about.Frame1.borderColour().rgb());
        const QRect all = image.rect();
        const int edge = 2 * device(1, dpr); // two rings of whole device pixels
        const struct {
            const char* side;
            QRect area;
            bool light;
        } sides[] = {
            {"top", QRect(0, 0, all.width() - edge, edge), true},
            {"left", QRect(0, 0, edge, all.height() - edge), true},
            {"bottom", QRect(edge, all.height() - edge, all.width() - edge, edge), false},
            {"right", QRect(all.width() - edge, edge, edge, all.height() - edge), false},
        };
        for (const auto& [side, area, light] : sides) {
            const QRect wrong = boundsOf(
                image,
                [&](QColor c) {
                    return light ? brightness(c) <= brightness(background)
                                 : brightness(c) >= brightness(background) - 30;
                },
                area);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 edge not %2 in %3 of %4")
                                                     .arg(QLatin1String(side))
                                                     .arg(light ? "lighter" : "darker")
                                                     .arg(text(wrong))
                                                     .arg(text(area))));
        }
        // Inside the edge, the window's own colour.
        QCOMPARE(image.pixelColor(edge, edge).rgb(), background.rgb());
        QCOMPARE(image.pixelColor(all.width() - edge - 1, all.height() - edge - 1).rgb(),
                 background.rgb());
    }

    // Message boxes speak in the windows' font.
    void messageBoxInWindowFont()
    {
        GameFixture fixture;
        platform::useRealRuntime();
        QString shown, family;
        int pixels = 0;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    shown = label->text();
                    family = QFontInfo(label->font()).family();
                    pixels = QFontInfo(label->font()).pixelSize();
                }
                box->accept();
            }
        });
        platform::MsgBox(QStringLiteral("You must fill out everything"));
        platform::useTestRuntime();

        QCOMPARE(shown, QStringLiteral("You must fill out everything"));
        const QFontInfo windows(Forms::form1().font());
        QCOMPARE(family, windows.family());
        QCOMPARE(pixels, windows.pixelSize());
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"

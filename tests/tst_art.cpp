// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/Art.h"

#include <QImage>
#include <QTest>

#include <functional>

namespace {

using Paint = std::function<void(QPainter&, const QRectF&)>;

// Paints a picture of `logical` size into an image of the given device pixel ratio, the way a
// widget on a scaled screen would. Magenta marks anything the picture leaves unpainted.
QImage render(const Paint& paint, QSize logical, qreal dpr)
{
    // The image is sized in device pixels, so a logical 350x90 picture at dpr 2 becomes a 700x180
    // image.
    QImage image((QSizeF(logical) * dpr).toSize(), QImage::Format_ARGB32);
    // With the ratio set, the painter works in logical units, and each unit covers dpr pixels.
    image.setDevicePixelRatio(dpr);
    // Magenta matches none of the colour kinds tested in this file, so any pixel left unpainted
    // counts against every kind.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(logical)));
    return image;
}

bool isBlack(QColor c)
{
    // Black means every channel is under 30: (20, 25, 10) passes and (31, 0, 0) does not.
    return std::max({c.red(), c.green(), c.blue()}) < 30;
}
bool isWhite(QColor c)
{
    // Every channel must be over 235, so letter edges that blend into the background are not
    // counted as white.
    return std::min({c.red(), c.green(), c.blue()}) > 235;
}
bool isBrightGreen(QColor c)
{
    // Green must be high and clearly above the other two channels: (100, 200, 50) passes, but
    // (150, 200, 50) fails because 200 is not above 150 + 60.
    return c.green() > 180 && c.green() > c.red() + 60 && c.green() > c.blue() + 90;
}
bool isDarkGreen(QColor c)
{
    // Green from 40 to 160 with red and blue both near zero, which keeps it apart from the bright
    // green above.
    return c.green() >= 40 && c.green() <= 160 && c.red() < 40 && c.blue() < 40;
}
bool isRed(QColor c)
{
    // Magenta fails this test because its blue is as high as its red.
    return c.red() > 90 && c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}
// Dark and without colour: the icon's motion streaks.
bool isDarkGrey(QColor c)
{
    // Value is the highest channel; keeping red and green close keeps the dark rim of the red ball
    // out, while blue is not checked.
    return c.value() < 100 && std::abs(c.red() - c.green()) < 25;
}
bool isIconGrey(QColor c)
{
    // Within 8 of 192 on every channel.
    return std::abs(c.red() - 192) <= 8 && std::abs(c.green() - 192) <= 8 &&
           std::abs(c.blue() - 192) <= 8;
}

// Where and how often pixels of one kind occur, in device pixels.
struct Spread {
    // Number of matching pixels in the scanned area.
    int count = 0;
    // Smallest rectangle holding every match; it stays a null rect when nothing matches.
    QRect bounds;
};

Spread spreadOf(const QImage& image, const std::function<bool(QColor)>& kind, QRect area = QRect())
{
    // A default QRect is null and means the whole image; the callers' columns and quadrants are
    // never null.
    if (area.isNull())
        area = image.rect();
    Spread spread;
    // Both loops include bottom() and right(), because a QRect's bottom is top + height - 1.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (kind(image.pixelColor(x, y))) {
                ++spread.count;
                // Uniting with a one-pixel rect grows the box; uniting a null rect with that pixel
                // gives just the pixel.
                spread.bounds |= QRect(x, y, 1, 1);
            }
    return spread;
}

QList<QPoint> cornersOf(const QImage& image)
{
    const QRect r = image.rect();
    // These are pixel positions, so the top right is (width - 1, 0).
    return {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
}

} // namespace

class TestArt : public QObject {
    Q_OBJECT

    static void addScales()
    {
        QTest::addColumn<qreal>("dpr");
        // Each test that takes this column runs once at normal scale and once at double scale.
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }

private slots:
    void title_data() { addScales(); }
    void title()
    {
        QFETCH(qreal, dpr);
        const QImage image = render(art::paintTitle, {350, 90}, dpr);
        const qreal area = image.width() * image.height();

        for (const QPoint corner : cornersOf(image))
            QVERIFY2(isBlack(image.pixelColor(corner)), "background is black");
        QVERIFY(spreadOf(image, isBlack).count > 0.35 * area);
        QVERIFY(spreadOf(image, isDarkGreen).count > 0.03 * area);

        // Big letters: lots of green, from one end of the banner to the other, most of its height.
        const Spread green = spreadOf(image, isBrightGreen);
        QVERIFY2(green.count > 0.2 * area, qPrintable(QString::number(green.count / area)));
        QVERIFY(green.bounds.width() > 0.85 * image.width());
        QVERIFY(green.bounds.height() > 0.7 * image.height());
        // The green must sit in the middle: for a 350-wide banner at 1x, its centre is within 17.5
        // pixels of x = 175.
        QVERIFY(std::abs(green.bounds.center().x() - image.width() / 2) < 0.05 * image.width());
    }

    void modeButton_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<qreal>("dpr");
        for (const char* caption :
             {"CLASSIC BOPPLE", "VUROD BOPPLE", "PARTY BOPPLE", "BOUNCE BOPPLE"})
            for (const qreal dpr : {1.0, 2.0})
                QTest::addRow("%s @%gx", caption, dpr) << QString::fromLatin1(caption) << dpr;
    }
    void modeButton()
    {
        QFETCH(QString, caption);
        QFETCH(qreal, dpr);
        const QImage image =
            render([&](QPainter& painter,
                       const QRectF& box) { art::paintModeButton(painter, box, caption); },
                   {150, 60}, dpr);
        // Turns logical lengths into device pixels, so the rules hold at both scales: 7 becomes 14
        // at dpr 2.
        const auto px = [dpr](qreal logical) { return int(std::lround(logical * dpr)); };

        QVERIFY(spreadOf(image, isRed).count > 0.5 * image.width() * image.height());
        for (const QPoint corner : cornersOf(image))
            QVERIFY2(isBlack(image.pixelColor(corner)), "rounded corners show black");

        // The caption is readable and whole: tall enough, centred, clear of the rim.
        const Spread text = spreadOf(image, isWhite);
        QVERIFY(text.count > 0.03 * image.width() * image.height());
        QVERIFY2(text.bounds.height() >= px(10), qPrintable(QString::number(text.bounds.height())));
        // The text must stay at least 7 logical pixels clear of every edge.
        QVERIFY(image.rect().adjusted(px(7), px(7), -px(7), -px(7)).contains(text.bounds));
        QVERIFY(std::abs(text.bounds.center().x() - image.width() / 2) <= px(3));
        QVERIFY(std::abs(text.bounds.center().y() - image.height() / 2) <= px(3));

        // Smooth rounded corners: where the rim meets the black, pixels blend the two.
        const auto blended = [](QColor c) {
            return c.red() > 25 && c.red() < 110 && c.green() < 30 && c.blue() < 30;
        };
        // The top-left 10x10 logical corner must hold at least three dark-red pixels, which only a
        // smooth corner leaves behind.
        QVERIFY(spreadOf(image, blended, QRect(0, 0, px(10), px(10))).count >= 3);
    }

    // The four mode pictures are of one design, only the words differ: the same letters in all,
    // measured on the letters' height and on the word they share.
    void modeCaptionsShareOneLetterSize_data() { addScales(); }
    void modeCaptionsShareOneLetterSize()
    {
        QFETCH(qreal, dpr);
        // QSize() is invalid and counts as empty, so the first caption's size becomes the one that
        // all the others are compared with.
        QSize first; // height of the capitals, width of "BOPPLE"
        for (const char* caption :
             {"CLASSIC BOPPLE", "VUROD BOPPLE", "PARTY BOPPLE", "BOUNCE BOPPLE"}) {
            const QImage image = render(
                [&](QPainter& painter, const QRectF& box) {
                    art::paintModeButton(painter, box, QString::fromLatin1(caption));
                },
                {150, 60}, dpr);
            const QRect text = spreadOf(image, isWhite).bounds;
            // The last word starts after the widest run of columns without white: the space.
            int gapEnd = text.left(), widest = 0, run = 0;
            for (int x = text.left(); x <= text.right(); ++x) {
                const QRect column(x, text.top(), 1, text.height());
                // Counts blank columns in a row and restarts at zero on any column that holds
                // white.
                run = spreadOf(image, isWhite, column).count == 0 ? run + 1 : 0;
                // Only a longer run moves gapEnd: if the space covers columns 40 to 45, the run
                // reaches 6 at x = 45 and gapEnd becomes 46.
                if (run > widest) {
                    widest = run;
                    gapEnd = x + 1;
                }
            }
            // Right edge inclusive: with gapEnd 46 and right edge 120, "BOPPLE" is 75 pixels wide.
            const QSize measured(text.right() + 1 - gapEnd, text.height());
            if (first.isEmpty())
                first = measured;
            const QString what =
                QStringLiteral("%1: BOPPLE %2 wide, capitals %3 high; first %4, %5")
                    .arg(QLatin1String(caption))
                    .arg(measured.width())
                    .arg(measured.height())
                    .arg(first.width())
                    .arg(first.height());
            // One device pixel of difference is allowed, for rounding.
            QVERIFY2(std::abs(measured.width() - first.width()) <= 1 &&
                         std::abs(measured.height() - first.height()) <= 1,
                     qPrintable(what));
        }
    }

    void programIcon_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("35 @1x") << 35 << 1.0;
        QTest::newRow("35 @2x") << 35 << 2.0;
        QTest::newRow("16 @1x") << 16 << 1.0;
    }
    void programIcon()
    {
        QFETCH(int, size);
        QFETCH(qreal, dpr);
        const QImage image = render(art::paintProgramIcon, {size, size}, dpr);
        // half rounds down: at 35 pixels it is 17, so the upper-right quadrant spans x from 17 to
        // 34 and is 18 wide.
        const int half = image.width() / 2;
        const QRect upperRight(half, 0, image.width() - half, half);
        const QRect lowerLeft(0, half, half, image.height() - half);

        for (const QPoint corner : cornersOf(image))
            QVERIFY2(isIconGrey(image.pixelColor(corner)), "grey background");

        // A round red ball, up and to the right.
        const Spread ball = spreadOf(image, isRed);
        QVERIFY(ball.count > 0.1 * image.width() * image.height());
        QVERIFY(upperRight.contains(ball.bounds.center()));
        QVERIFY(spreadOf(image, isRed, upperRight).count > 0.6 * ball.count);
        // A ratio near 1 means the ball's bounding box is nearly square.
        const qreal aspect = qreal(ball.bounds.width()) / ball.bounds.height();
        QVERIFY2(aspect > 0.85 && aspect < 1.18, qPrintable(QString::number(aspect)));

        // Its trail, down and to the left.
        const int streaksBehind = spreadOf(image, isDarkGrey, lowerLeft).count;
        QVERIFY(streaksBehind > 0.03 * image.width() * image.height());
        // The trail falls behind the ball, with more than three times as many streak pixels in the
        // lower left as in the upper right.
        QVERIFY(streaksBehind > 3 * spreadOf(image, isDarkGrey, upperRight).count);
    }

    void windowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64})
            QTest::addRow("%d", size) << size;
    }
    void windowIcon()
    {
        QFETCH(int, size);
        const QIcon icon = art::programIcon();
        // The icon must list each of these sizes among its available sizes.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        // At ratio 1.0 the pixmap's pixels match the requested size.
        const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(isIconGrey(image.pixelColor(0, size - 1)));
        // At size 48 this checks pixel (32, 16), which lies inside the ball.
        QVERIFY(isRed(image.pixelColor(size * 2 / 3, size / 3)));
    }

    // Callers paint the pictures into widgets among other things: nothing may leak outside
    // the box, and the painter must come back as it was handed over.
    void staysInItsBox_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title") << 0 << QSize(350, 90);
        QTest::newRow("mode button") << 1 << QSize(150, 60);
        QTest::newRow("icon") << 2 << QSize(35, 35);
    }
    void staysInItsBox()
    {
        QFETCH(int, picture);
        QFETCH(QSize, size);
        // A 20-pixel margin of magenta catches any paint that strays outside the box.
        QImage image(size + QSize(20, 20), QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        // The offset leaves 7 margin pixels on the left, 13 on the right, 5 on top and 15 below.
        const QRect box(QPoint(7, 5), size);

        QPainter painter(&image);
        // A distinctive pen, brush and font are set first so the test can tell whether the painter
        // comes back unchanged.
        const QPen pen(Qt::blue, 3);
        const QBrush brush(Qt::yellow);
        const QFont font(QStringLiteral("Liberation Mono"), 13);
        painter.setPen(pen);
        painter.setBrush(brush);
        painter.setFont(font);
        switch (picture) {
        case 0:
            art::paintTitle(painter, box);
            break;
        case 1:
            art::paintModeButton(painter, box, QStringLiteral("VUROD BOPPLE"));
            break;
        default:
            art::paintProgramIcon(painter, box);
        }
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), brush);
        QCOMPARE(painter.font(), font);
        QVERIFY(painter.transform().isIdentity());
        // A new painter starts without antialiasing, so the picture must switch it off again if it
        // turned it on.
        QVERIFY(!painter.testRenderHint(QPainter::Antialiasing));
        // Painting must end before the pixels are read.
        painter.end();

        const auto untouched = [](QColor c) { return c == QColor(Qt::magenta); };
        // For the title this is 370x110 minus 350x90, which is 9200 pixels.
        const int outside = image.width() * image.height() - size.width() * size.height();
        QCOMPARE(spreadOf(image, untouched).count, outside);
        // Every pixel inside the box must be painted.
        QCOMPARE(spreadOf(image, untouched, box).count, 0);
    }
};

QTEST_MAIN(TestArt)
#include "tst_art.moc"

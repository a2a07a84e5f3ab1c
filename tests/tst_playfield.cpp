// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "platform/Runtime.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/StartingScreen.h"

#include <QTest>
#include <algorithm>

using platform::LightControl;

namespace {

// Gives the control's position in the field's drawing order, where later means drawn on top; a
// control missing from the list gets the list's length.
int zIndex(PingBopple& f, const LightControl& c)
{
    const auto& order = f.zOrder();
    return int(std::find(order.begin(), order.end(), &c) - order.begin());
}

// Converts a control's twips box to pixels at 15 twips a pixel, rounding each value; a 255-twip
// ball becomes 17 × 17 pixels.
QRect pixelsOf(const LightControl& c)
{
    return QRectF(c.left() / 15, c.top() / 15, c.width() / 15, c.height() / 15).toRect();
}

// Pixels in the box that differ from the background.
int inkIn(const QImage& image, QRect box, QColor background)
{
    // Counts the pixels in the box whose colour differs from the background, with both edges
    // included as QRect's right() and bottom() are; this measures how much a shape drew.
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += image.pixelColor(x, y) != background;
    return ink;
}

} // namespace

// Checks what the playfield holds right after loading, before any game starts: window, controls,
// drawing order, timers, random source and game state.
class TestPlayfield : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    void window()
    {
        PingBopple& f = fx->field();
        QCOMPARE(f.windowTitle(), QString("Vurod Bopple"));
        // 322 × 234 pixels is 4830 × 3510 twips at 15 twips a pixel.
        QCOMPARE(f.size(), QSize(322, 234));
        QCOMPARE(f.pos(), QPoint(141, 123));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(192, 192, 192));
        // The start-up window hands over to the start screen.
        QVERIFY(!f.isVisible());
        QVERIFY(Forms::startingScreen().isVisible());
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRectF>("twips");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("visible");
        // Each row gives a label's box in twips as left, top, width, height; LabelTime is the only
        // label hidden at load.
        QTest::newRow("Label3") << "Label3" << QRectF(4440, 480, 375, 495) << "P1 score" << true;
        QTest::newRow("Label2") << "Label2" << QRectF(0, 2640, 375, 495) << "P2 score" << true;
        QTest::newRow("Label1") << "Label1" << QRectF(0, 120, 375, 255) << "Time" << true;
        QTest::newRow("TimeLabel") << "TimeLabel" << QRectF(0, 360, 375, 255) << "-----" << true;
        QTest::newRow("LabelTime") << "LabelTime" << QRectF(2280, 1560, 375, 495) << "3" << false;
        QTest::newRow("PlayerLabel(1)")
            << "PlayerLabel1" << QRectF(4440, 120, 375, 255) << "0" << true;
        QTest::newRow("PlayerLabel(2)")
            << "PlayerLabel2" << QRectF(0, 3120, 375, 255) << "0" << true;
    }
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QRectF, twips);
        QFETCH(QString, caption);
        QFETCH(bool, visible);
        PingBopple& f = fx->field();
        // Maps each row's name to its label so one test body serves every row; at() throws on a
        // name not listed here.
        const std::map<QString, platform::Label*> byName{{"Label3", &f.Label3},
                                                         {"Label2", &f.Label2},
                                                         {"Label1", &f.Label1},
                                                         {"TimeLabel", &f.TimeLabel},
                                                         {"LabelTime", &f.LabelTime},
                                                         {"PlayerLabel1", &f.PlayerLabel(1)},
                                                         {"PlayerLabel2", &f.PlayerLabel(2)}};
        const platform::Label& label = *byName.at(name);
        QCOMPARE(QRectF(label.left(), label.top(), label.width(), label.height()), twips);
        QCOMPARE(label.caption(), caption);
        QCOMPARE(label.isVisible(), visible);
    }

    void wallsPaddlesAndBalls()
    {
        PingBopple& f = fx->field();
        // Objects 0 and 3 are the left and right walls, 375 wide and full height; 1 is the top
        // paddle and 2 the bottom paddle, each 735 × 135.
        const QRectF expected[] = {
            {0, 0, 375, 3495}, {3600, 0, 735, 135}, {480, 3360, 735, 135}, {4440, 0, 375, 3495}};
        for (int i = 0; i <= 3; ++i) {
            const auto& o = f.Object(i);
            QCOMPARE(QRectF(o.left(), o.top(), o.width(), o.height()), expected[i]);
            QCOMPARE(o.kind(), platform::Shape::RoundedRectangle);
            QCOMPARE(o.fillColour(), QColor(0, 0, 64));
            QCOMPARE(o.borderColour(), QColor(0, 0, 192));
        }
        // All 13 balls, 0 to 12, are drawn alike and all start hidden.
        for (int i = 0; i <= 12; ++i) {
            const auto& b = f.Ball(i);
            QCOMPARE(b.kind(), platform::Shape::Circle);
            QCOMPARE(QSizeF(b.width(), b.height()), QSizeF(255, 255));
            QCOMPARE(b.fillColour(), QColor(255, 0, 0));
            QCOMPARE(b.borderWidth(), 2);
            QVERIFY(!b.isVisible());
        }
    }

    void drawingOrder()
    {
        PingBopple& f = fx->field();
        // A higher index is drawn later, on top of lower ones.
        const int topLabels[] = {zIndex(f, f.Label3), zIndex(f, f.Label2), zIndex(f, f.Label1),
                                 zIndex(f, f.TimeLabel), zIndex(f, f.LabelTime)};
        const int scoreLabels[] = {zIndex(f, f.PlayerLabel(1)), zIndex(f, f.PlayerLabel(2))};
        const int obstacles[] = {zIndex(f, f.Object(0)), zIndex(f, f.Object(1)),
                                 zIndex(f, f.Object(2)), zIndex(f, f.Object(3))};
        const int topObstacle = *std::max_element(std::begin(obstacles), std::end(obstacles));
        const int lowestTopLabel = *std::min_element(std::begin(topLabels), std::end(topLabels));
        const int lowestScoreLabel =
            *std::min_element(std::begin(scoreLabels), std::end(scoreLabels));
        const int highestScoreLabel =
            *std::max_element(std::begin(scoreLabels), std::end(scoreLabels));

        QVERIFY(lowestScoreLabel > topObstacle); // score labels stay readable on the walls
        // Ball 0 sits alone between the obstacles and the score labels, so it passes under the
        // score text, while balls 1 to 12 pass over it and under the other labels.
        QVERIFY(zIndex(f, f.Ball(0)) > topObstacle);
        QVERIFY(zIndex(f, f.Ball(0)) < lowestScoreLabel);
        for (int i = 1; i <= 12; ++i) {
            QVERIFY(zIndex(f, f.Ball(i)) > highestScoreLabel);
            QVERIFY(zIndex(f, f.Ball(i)) < lowestTopLabel);
        }
        // Listed topmost first in the layout: each label above the next.
        QVERIFY(std::is_sorted(std::rbegin(topLabels), std::rend(topLabels)));
        // Each obstacle is drawn above the one before it, so the right wall comes last.
        QVERIFY(obstacles[3] > obstacles[2] && obstacles[2] > obstacles[1] &&
                obstacles[1] > obstacles[0]);
    }

    void timersAtStart()
    {
        const Match& m = fx->match();
        struct Expect {
            MatchTimers::Id timer;
            bool enabled;
            long interval;
        } expected[] = {{MatchTimers::Timer1, false, 0}, {MatchTimers::Timer2, false, 0},
                        {MatchTimers::Timer3, true, 0},  {MatchTimers::Timer4, true, 0},
                        {MatchTimers::Timer5, true, 0},  {MatchTimers::WaitTimer, false, 1000}};
        // At load only the paddle timers and WaitTimer are disabled; Timer3 to Timer5 are enabled
        // with interval 0, and no timer is running yet.
        for (const auto& e : expected) {
            QCOMPARE(m.timer(e.timer).isEnabled(), e.enabled);
            QCOMPARE(m.timer(e.timer).interval, e.interval);
            QVERIFY(!m.timer(e.timer).isRunning());
        }
    }

    void loadSeedsTheRandomSource()
    {
        // This is the first value a source seeded with 1 gives; the match's first value must
        // differ from it.
        Random fixed;
        fixed.seed(1);
        const double fixedFirst = fixed.next();
        // Loading the playfield seeds its match's random source from the clock.
        QVERIFY(fx->match().random.next() != fixedFirst);
    }

    void closeBoxEndsTheProgram()
    {
        PingBopple& f = fx->field();
        // Closing the playfield window ends the program as a whole.
        f.close();
        QVERIFY(platform::hasEnded());
    }

    void gameStateStartsZeroed()
    {
        const GameState& g = fx->game();
        // Every flag, counter, per-ball velocity and per-player score and step is zero at load,
        // which is why the paddle tests set PaddleStep and the paddle timer intervals themselves.
        QVERIFY(!g.ClassicMode && !g.BallsBounce && !g.RandomSpeed && !g.CountdownDone);
        for (int v : {g.BaseSpeed, g.RegenCount, g.RegenPerTick, g.TimeLimit, g.TimeLeft,
                      g.TickInterval, g.LastBall, g.PaddleStep, g.Countdown})
            QCOMPARE(v, 0);
        for (int i = 0; i <= 12; ++i)
            QVERIFY(g.BallDX(i) == 0 && g.BallDY(i) == 0);
        for (int p = 1; p <= 2; ++p)
            QVERIFY(g.Score(p) == 0 && g.PaddleDX(p) == 0);
    }

    // What a player sees: round balls, and score text on top of the walls.
    void rendering()
    {
        PingBopple& f = fx->field();
        // Ball 3's top-left at 1680,1440 twips puts its 17-pixel box at pixel 112,96.
        fx->placeBall(3, 1680, 1440, 50, 50);
        const QImage image = f.grab().toImage();
        const QColor grey(192, 192, 192);

        const QRect box = pixelsOf(f.Ball(3));
        QCOMPARE(box.size(), QSize(17, 17));
        QCOMPARE(image.pixelColor(box.center()), QColor(255, 0, 0));
        // Grey corners around a red centre show the ball is drawn round, not as a filled square.
        for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QCOMPARE(image.pixelColor(corner), grey);
        // A filled square would ink all 289 pixels and a disc about 227, so the range 200 to 260
        // leaves room for the border and edge pixels.
        const int ink = inkIn(image, box, grey);
        QVERIFY2(ink > 200 && ink < 260, qPrintable(QString::number(ink))); // pi * 8.5^2 = 227
        // As wide as high, and symmetric.
        const int half = box.width() / 2;
        QCOMPARE(inkIn(image, box.adjusted(0, 0, -half - 1, 0), grey),
                 inkIn(image, box.adjusted(half + 1, 0, 0, 0), grey));
        QCOMPARE(inkIn(image, box.adjusted(0, 0, 0, -half - 1), grey),
                 inkIn(image, box.adjusted(0, half + 1, 0, 0), grey));

        // These four labels sit on the walls, at x 0 or 4440, so light pixels inside them show the
        // text is drawn over the wall's dark fill.
        for (auto* label : {&f.Label3, &f.Label2, &f.PlayerLabel(1), &f.TimeLabel}) {
            // Shrinking the box by a pixel on each side keeps rounding at the label's edges out of
            // the count.
            const QRect area = pixelsOf(*label).adjusted(1, 1, -1, -1);
            int white = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    white += image.pixelColor(x, y).lightness() > 200;
            QVERIFY2(white > 5, qPrintable(label->caption()));
        }
    }
};

QTEST_MAIN(TestPlayfield)
#include "tst_playfield.moc"

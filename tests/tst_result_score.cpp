// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "game/WinForm.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QPushButton>
#include <QTest>

// The final score on the result window, under the result text.
class TestResultScore : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // Where a control lies on its window, in pixels at 100 %.
    static QRectF boxOf(const platform::LightControl& c)
    {
        return platform::toPixels(c.left(), c.top(), c.width(), c.height());
    }

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    void cleanup() { fx.reset(); }

    void scoreOfTheGameThatEnded_data()
    {
        QTest::addColumn<int>("points1");
        QTest::addColumn<int>("points2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("score");
        QTest::newRow("Player 1 ahead") << 6 << 5 << "Player 1 Wins!"
                                        << "6 : 5";
        QTest::newRow("no point") << 0 << 0 << "   Tie Game!"
                                  << "0 : 0";
        QTest::newRow("Player 2 far ahead") << 3 << 12 << "Player 2 Wins!"
                                            << "3 : 12";
        QTest::newRow("three digits") << 108 << 99 << "Player 1 Wins!"
                                      << "108 : 99";
    }
    void scoreOfTheGameThatEnded()
    {
        QFETCH(int, points1);
        QFETCH(int, points2);
        QFETCH(QString, text);
        QFETCH(QString, score);
        fx->finishGame(points1, points2);
        WinForm& w = fx->result();
        QCOMPARE(w.Label1.caption(), text);
        QCOMPARE(w.LabelScore.caption(), score);

        // Drawn whole in its own box: the font is not shrunk to fit, and the white ink lies
        // inside the box, between the result text and the buttons.
        QCOMPARE(w.LabelScore.fittedFont(), w.LabelScore.font());
        const QRect box = boxOf(w.LabelScore).toAlignedRect();
        const QRect text1 = boxOf(w.Label1).toAlignedRect();
        QVERIFY2(box.top() >= text1.bottom() + 1 && box.bottom() < w.Command1->geometry().top() &&
                     w.rect().contains(box),
                 qPrintable(QStringLiteral("score box %1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
        const QImage image = w.grab().toImage();
        QRect ink;
        for (int y = text1.bottom() + 1; y < w.Command1->geometry().top(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() > 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(!ink.isEmpty(), "no score drawn under the result text");
        QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 leaves the box")
                                                   .arg(ink.x())
                                                   .arg(ink.y())
                                                   .arg(ink.width())
                                                   .arg(ink.height())));
    }

    // The result text keeps its place, size and font.
    void resultTextStays()
    {
        WinForm& w = fx->result();
        QCOMPARE(boxOf(w.Label1), QRectF(48, 16, 209, 41));
        QCOMPARE(w.Label1.font(), platform::fontOf(QStringLiteral("MS Sans Serif"), 24));
    }
};

QTEST_MAIN(TestResultScore)
#include "tst_result_score.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include "i18n/Language.h"
#include "platform/Fonts.h"
#include "platform/Twips.h"
#include "screens/WinForm.h"

#include <QPushButton>
#include <QTest>

// The final score on the result window, under the result text.
class TestResultScore : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;

    // Clear rows of pixels between the score's ink and the buttons, at 100 %.
    static constexpr int spaceAboveButtons = 4;

    // Formats a rectangle for failure messages as "x,y WxH", so a 10 by 20 box at (3, 4) reads
    // "3,4 10x20".
    static QString describe(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    // Where a control lies on its window, in pixels at 100 %.
    static QRectF boxOf(const platform::LightControl& c)
    {
        // Passes the control's left, top, width and height through platform::toPixels, so the
        // boxes line up with the pixels of the window's grab at 100 %.
        return platform::toPixels(c.left(), c.top(), c.width(), c.height());
    }

private slots:
    void init() { fx = std::make_unique<GameFixture>(); }
    // The fixture goes first, then the language is set back to English, so a row that switched
    // language leaves none behind for the next test.
    void cleanup()
    {
        fx.reset();
        i18n::use(QStringLiteral("en"));
    }

    void scoreOfTheGameThatEnded_data()
    {
        QTest::addColumn<int>("points1");
        QTest::addColumn<int>("points2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("score");
        // Captions are compared exactly, so the tie row's three leading spaces in "   Tie Game!"
        // must be kept too.
        QTest::newRow("Player 1 ahead") << 6 << 5 << "Player 1 Wins!"
                                        << "Player 1 6 : 5 Player 2";
        QTest::newRow("no point") << 0 << 0 << "   Tie Game!"
                                  << "Player 1 0 : 0 Player 2";
        QTest::newRow("Player 2 far ahead") << 3 << 12 << "Player 2 Wins!"
                                            << "Player 1 3 : 12 Player 2";
        // 108 : 99 is the widest score the tests use; the layout test below reuses it.
        QTest::newRow("three digits") << 108 << 99 << "Player 1 Wins!"
                                      << "Player 1 108 : 99 Player 2";
    }
    // Each number stands beside its player's name.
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
    }

    // In every language, the widest score is drawn whole at its own size, clear of the result
    // text above it and with room to spare above the buttons.
    void scoreClearOfTextAndButtons_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("points1");
        QTest::addColumn<int>("points2");
        // Three rows for each language: 108 : 99, 0 : 0 and 99 : 108, so the widest score is tried
        // on both sides.
        for (const i18n::Language& language : i18n::languages()) {
            const QByteArray code = language.code.toLatin1();
            QTest::addRow("%s, Player 1 ahead", code.constData()) << language.code << 108 << 99;
            QTest::addRow("%s, tie", code.constData()) << language.code << 0 << 0;
            QTest::addRow("%s, Player 2 ahead", code.constData()) << language.code << 99 << 108;
        }
    }
    void scoreClearOfTextAndButtons()
    {
        QFETCH(QString, code);
        QFETCH(int, points1);
        QFETCH(int, points2);
        // The old fixture is dropped before switching language and a new one built after, so the
        // windows are created with the chosen language's texts.
        fx.reset();
        i18n::use(code);
        fx = std::make_unique<GameFixture>();
        fx->finishGame(points1, points2);
        WinForm& w = fx->result();
        const QString said = w.LabelScore.caption();
        QCOMPARE(said, WinForm::tr("Player 1 %1 : %2 Player 2").arg(points1).arg(points2));
        // Only English may begin with "Player 1"; in any other language this shows that the score
        // pattern was really translated.
        QVERIFY2(code == u"en" || !said.startsWith(u"Player 1"), qPrintable(said));

        // A fitted font equal to the label's font means the score was drawn at its own size, not
        // shrunk to fit.
        QCOMPARE(w.LabelScore.fittedFont(), w.LabelScore.font());
        const QRect box = boxOf(w.LabelScore).toAlignedRect();
        const QRect text1 = boxOf(w.Label1).toAlignedRect();
        // The buttons' top is the higher of the two buttons' tops.
        const int buttonsTop = std::min(w.Command1->geometry().top(), w.Command2->geometry().top());
        QVERIFY2(box.top() > text1.bottom() && box.bottom() < buttonsTop && w.rect().contains(box),
                 qPrintable(QStringLiteral("score box %1").arg(describe(box))));

        // The white ink between the result text's box and the buttons: the score's alone.
        const QImage image = w.grab().toImage();
        QRect ink;
        // Collects every light pixel (lightness above 128) from just under the result text's box
        // down to the buttons; the union of one-pixel rectangles is their bounding box.
        for (int y = text1.bottom() + 1; y < buttonsTop; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).lightness() > 128)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(!ink.isEmpty(), "no score drawn under the result text");
        const QString where = QStringLiteral("\"%1\": ink %2 in box %3, buttons from y %4")
                                  .arg(said, describe(ink), describe(box))
                                  .arg(buttonsTop);
        QVERIFY2(box.contains(ink), qPrintable(where));
        // The gap must exceed spaceAboveButtons: ink ending at y 100 passes with buttons from y
        // 105, since 100 + 4 < 105, and fails with buttons from y 104.
        QVERIFY2(ink.bottom() + spaceAboveButtons < buttonsTop, qPrintable(where));
        const QRect resultInk = w.Label1.inkRect().toAlignedRect();
        // The result text's own ink must end above the score's first row of ink, so the two never
        // touch.
        QVERIFY2(
            resultInk.bottom() < ink.top(),
            qPrintable(where + QStringLiteral(", result text's ink %1").arg(describe(resultInk))));
    }

    // The result text keeps its place, size and font.
    void resultTextStays()
    {
        WinForm& w = fx->result();
        // The result text's box in pixels at 100 %: 48 across, 16 down, 209 wide, 41 high.
        QCOMPARE(boxOf(w.Label1), QRectF(48, 16, 209, 41));
        QCOMPARE(w.Label1.font(), platform::fontOf(QStringLiteral("MS Sans Serif"), 24));
    }
};

QTEST_MAIN(TestResultScore)
#include "tst_result_score.moc"

// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Convert.h"
#include "platform/FixedArray.h"
#include "platform/RuntimeError.h"

#include <QTest>

using platform::RuntimeError;

// Checks the platform conversions that turn typed text into numbers, and the bounds check of
// FixedArray. Each _data slot feeds rows that QFETCH reads in the test slot of the same name.
// Accepted text is compared with its value. Rejected text must throw RuntimeError with the
// expected code and a non-empty description. The metatype declaration lets RuntimeError::Code be a
// QTest column.
Q_DECLARE_METATYPE(RuntimeError::Code)

// Text boxes are read through these conversions; every bad entry must surface
// as a run-time error with a description, never as a silent 0.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Accepted forms are surrounding spaces, either sign, a point with digits on only one side,
    // and an exponent written with either case of e.
    void toReal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "13" << 13.0;
        QTest::newRow("spaces around") << "  7 " << 7.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("minus sign") << "-4" << -4.0;
        QTest::newRow("decimal point") << "0.5" << 0.5;
        QTest::newRow("leading point") << ".25" << 0.25;
        QTest::newRow("trailing point") << "3." << 3.0;
        QTest::newRow("exponent") << "1.5e1" << 15.0;
        QTest::newRow("negative exponent") << "25E-1" << 2.5;
    }
    void toReal()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(platform::toReal(text), value);
    }

    // Every malformed entry, including empty or blank text and the word inf, is TypeMismatch; only
    // a well-formed number beyond double range, 1e400, is Overflow.
    void badText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<RuntimeError::Code>("code");
        QTest::newRow("empty") << "" << RuntimeError::TypeMismatch;
        QTest::newRow("only spaces") << "   " << RuntimeError::TypeMismatch;
        QTest::newRow("letters") << "abc" << RuntimeError::TypeMismatch;
        QTest::newRow("trailing letters") << "12abc" << RuntimeError::TypeMismatch;
        QTest::newRow("lone point") << "." << RuntimeError::TypeMismatch;
        QTest::newRow("lone sign") << "-" << RuntimeError::TypeMismatch;
        QTest::newRow("space inside") << "1 2" << RuntimeError::TypeMismatch;
        QTest::newRow("bare exponent") << "1e" << RuntimeError::TypeMismatch;
        QTest::newRow("comma") << "1,5" << RuntimeError::TypeMismatch;
        QTest::newRow("infinity") << "inf" << RuntimeError::TypeMismatch;
        QTest::newRow("too large") << "1e400" << RuntimeError::Overflow;
    }
    void badText()
    {
        QFETCH(QString, text);
        QFETCH(RuntimeError::Code, code);
        // QFAIL is reached only if toReal returns; a throw of any other type is not caught here
        // and fails the test.
        try {
            platform::toReal(text);
            QFAIL("no run-time error");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.code(), code);
            QVERIFY(!error.description().isEmpty());
        }
    }

    // Results lie in -32768..32767 and halves round to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives
    // -2. Rounding comes before the range check, so 32767.4 rounds to 32767 and is accepted.
    void toInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
        QTest::newRow("half down to even") << "2.5" << 2;
        QTest::newRow("half up to even") << "3.5" << 4;
        QTest::newRow("negative half") << "-2.5" << -2;
        QTest::newRow("below half") << "2.49" << 2;
        QTest::newRow("exponent") << " 1e3 " << 1000;
        QTest::newRow("rounds into range") << "32767.4" << 32767;
    }
    void toInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(int(platform::toInteger(text)), value);
    }

    // 32767.5 lies halfway between 32767 and 32768 and rounds to the even 32768, one past the top,
    // so it overflows even though the typed value is below 32768.
    void integerOverflow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("one past the top") << "32768";
        QTest::newRow("rounds past the top") << "32767.5";
        QTest::newRow("one past the bottom") << "-32769";
        QTest::newRow("huge") << "1e10";
    }
    void integerOverflow()
    {
        QFETCH(QString, text);
        try {
            platform::toInteger(text);
            QFAIL("no run-time error");
        } catch (const RuntimeError& error) {
            QCOMPARE(error.code(), RuntimeError::Overflow);
        }
    }

    // 0.5 rounds to the even 0; 70000 is accepted although it lies past the range toInteger
    // allows, while 3e9 must throw RuntimeError.
    void roundToLong()
    {
        QCOMPARE(platform::roundToLong(500.0), 500);
        QCOMPARE(platform::roundToLong(0.5), 0);
        QCOMPARE(platform::roundToLong(70000.0), 70000);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, platform::roundToLong(3e9));
    }

    // The template bounds allow indices 1 and 2 only, so score(0) and score(3) must throw rather
    // than reach outside the array.
    void fixedArrayBounds()
    {
        platform::FixedArray<int, 1, 2> score;
        score(1) = 5;
        score(2) = 6;
        QCOMPARE(score(1) + score(2), 11);
        QVERIFY_THROWS_EXCEPTION(RuntimeError, score(0));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, score(3));
    }
};

// No application object is created, since these tests build no widgets.
QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"

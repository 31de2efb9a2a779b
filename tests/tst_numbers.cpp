/*
 * Checks three number routines under a French default locale set once in initTestCase.
 * leadingNumber reads the longest number at the start of a text, with a point as its decimal mark.
 * strictNumber accepts a whole text only in the default locale's format. numberText writes a
 * double with at most fifteen significant digits in that locale. The data slots pair each input
 * with its expected result; the last two slots check a write-and-read round trip and a switch to a
 * point locale.
 */
#include "platform/core/Numbers.h"

#include <QLocale>
#include <QtTest>

using namespace orv;

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot: under French settings the comma is the decimal mark, and that
    // setting is what tells strictNumber and numberText apart from leadingNumber.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void leadingReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("digits then letters") << "1a" << 1.0;
        QTest::newRow("letters first") << "a5" << 0.0;
        QTest::newRow("comma first") << ",5" << 0.0;
        // leadingNumber takes no locale into account: the comma ends the number, so only 12 is
        // read.
        QTest::newRow("comma stops") << "12,5" << 12.0;
        QTest::newRow("point is decimal") << "12.5" << 12.5;
        // Blanks and tabs between digits are skipped, so 1, 2 and 3 join to 123.
        QTest::newRow("blanks anywhere") << " 1 2\t3" << 123.0;
        QTest::newRow("line break after") << "0\r\n" << 0.0;
        QTest::newRow("line feed skipped") << "\n7" << 7.0;
        QTest::newRow("minus") << "-3" << -3.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("upper exponent with sign") << "25E-1" << 2.5;
        // An e with no digits after it is not taken as an exponent, so the mantissa 1 stands.
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("too small reads zero") << "1e-400" << 0.0;
        // 0.0001e-320 is 1e-324, which is under half the smallest double (about 4.94e-324), so it
        // reads as 0 rather than as that denormal.
        QTest::newRow("too small after many zeros") << "0.0001e-320" << 0.0;
        QTest::newRow("many digits, small exponent") << "123456e-330" << 0.0;
        QTest::newRow("too large reads infinity") << "1e400" << qInf();
        // -25e399 is -2.5e400, beyond the largest double, so the sign carries over to minus
        // infinity.
        QTest::newRow("too large negative") << "-25e399" << -qInf();
    }
    void leadingReading()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(leadingNumber(text), value);
    }

    void strictReading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << "1985" << true << 1985.0;
        QTest::newRow("decimal comma") << "45,5" << true << 45.5;
        QTest::newRow("blanks around") << " 12 " << true << 12.0;
        QTest::newRow("line break after") << "0\r\n" << true << 0.0;
        QTest::newRow("negative") << "-4" << true << -4.0;
        QTest::newRow("point under French settings") << "45.5" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blanks only") << "  " << false << 0.0;
        QTest::newRow("trailing letter") << "1a" << false << 0.0;
        QTest::newRow("letter inside year") << "19a5" << false << 0.0;
        // A plain blank between digit groups is refused.
        QTest::newRow("grouped digits") << "1 234" << false << 0.0;
    }
    void strictReading()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // v starts at -1 and is compared only when the reading succeeds, so a refused text may
        // leave it as it is or change it.
        double v = -1;
        QCOMPARE(strictNumber(text, &v), ok);
        if (ok)
            QCOMPARE(v, value);
    }

    void numberWriting_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 684.0 << "684";
        QTest::newRow("negative") << -6.0 << "-6";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero loses its sign when written.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("fraction with comma") << 45.5 << "45,5";
        // One third shows the fifteen-digit limit: fifteen threes after the comma.
        QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0,333333333333333";
        QTest::newRow("product") << 1244340.0 << "1244340";
        QTest::newRow("longitude above 180") << 180.0 + (1.0 / 6000.0) * 100.0 << "180,016666666667";
        QTest::newRow("no grouping") << 2147482942.0 << "2147482942";
        QTest::newRow("below 0.0001") << 0.00001 << "0,00001";
        // Rounded at fifteen significant digits, 1.23456789012345678e-4 becomes
        // 1.23456789012346e-4, written out in full without an exponent.
        QTest::newRow("small with fifteen digits") << -0.000123456789012345678 << "-0,000123456789012346";
        QTest::newRow("smallest double") << 4.9406564584124654e-324
                                         << "0," + QString(323, QChar('0')) + "494065645841247";
        // Sixteen digits are rounded to fifteen: 1000000000004654 keeps 100000000000465, and a
        // zero pads it back to 1000000000004650.
        QTest::newRow("from 10^15, fifteen digits") << 1000000000004654.0 << "1000000000004650";
        QTest::newRow("10^15") << 1e15 << "1000000000000000";
        QTest::newRow("just below 10^15") << 999999999999999.0 << "999999999999999";
        // At fifteen significant digits, 9999999999999999 rounds up and carries into the
        // seventeen-digit 10000000000000000.
        QTest::newRow("rounded up to the next power") << 9999999999999999.0 << "10000000000000000";
        QTest::newRow("negative large") << -123456789012345678.0 << "-123456789012346000";
        // Eleven whole digits leave four for the fraction: 12345678901,2346.
        QTest::newRow("large with a fraction") << 12345678901.234567 << "12345678901,2346";
    }
    void numberWriting()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(numberText(value), text);
    }

    void roundTripDropsTheLastUnit()
    {
        // 3300 minutes make 55 degrees plus one unit in the last place; written
        // and read back, the value is 55 exactly.
        const double sum = 0.0 + (3300.0 / 6000.0) * 100.0;
        QVERIFY(sum > 55.0);
        double back = 0;
        // numberText keeps fifteen significant digits, so 55.0000000000000071 is written as 55,
        // and strictNumber reads back exactly 55.
        QVERIFY(strictNumber(numberText(sum), &back));
        QCOMPARE(back, 55.0);
    }

    void pointLocaleWritesPoint()
    {
        // A point locale changes both directions: numberText writes a point and strictNumber
        // accepts one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(numberText(45.5), QStringLiteral("45.5"));
        double v = 0;
        QVERIFY(strictNumber(QStringLiteral("45.5"), &v));
        QCOMPARE(v, 45.5);
        // Restores the French default so that any slot run after this one sees the same settings
        // as the rest.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
};

QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"

// Name sums, family-name capitals and the calendar, shared by both study methods.

#include "methods/shared/Calendar.h"
#include "methods/shared/StudyRules.h"

#include <QtTest>

using namespace orv;

// Tests the name sum, the family-name capitals and the month lengths that both study methods use.
class StudyRulesTest : public QObject {
    Q_OBJECT
private slots:
    void nameSumOfAVeryLongText_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("count");
        QTest::addColumn<qint64>("sum");
        // The sums give 800 for each 'z' or 'Z' and 5 for each 'é'. So 2684354 × 800 = 2147483200
        // stays just under 2^31 = 2147483648, while 2700000 × 800 = 2160000000 passes it.
        QTest::newRow("just below 2^31") << QChar('z') << 2684354 << qint64(2147483200);
        QTest::newRow("2.7 million z") << QChar('z') << 2700000 << qint64(2160000000);
        QTest::newRow("2.7 million é") << QChar(0x00E9) << 2700000 << qint64(13500000);
        QTest::newRow("six million Z") << QChar('Z') << 6000000 << qint64(4800000000);
    }
    // A pasted text of millions of letters sums past 32 bits without wrapping.
    void nameSumOfAVeryLongText()
    {
        QFETCH(QChar, letter);
        QFETCH(int, count);
        QFETCH(qint64, sum);
        QCOMPARE(qint64(study::nameSum(QString(count, letter))), sum);
        // The trailing 'a' adds exactly 1, so each step of the sum is checked past 32 bits as
        // well.
        QCOMPARE(qint64(study::nameSum(QString(count, letter) + QStringLiteral("a"))), sum + 1);
    }

    void familyNameCapitals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("capitals");
        QTest::newRow("ascii") << "durand-blanc" << "DURAND-BLANC";
        QTest::newRow("accents") << "hélène françois" << "HÉLÈNE FRANÇOIS";
        // The full capital of ß, and of each ligature below, is more than one letter, so the
        // character stays as typed.
        QTest::newRow("sharp s") << "Strauß" << "STRAUß";
        QTest::newRow("fi ligature") << "\uFB01not" << "\uFB01NOT";
        QTest::newRow("ff ligature") << "e\uFB00e" << "E\uFB00E";
        QTest::newRow("n preceded by apostrophe") << "\u0149a" << "\u0149A";
        // Each sigma, the final one too, becomes the single capital Σ.
        QTest::newRow("greek final sigma") << "\u03C3\u03C2" << "\u03A3\u03A3";
        // One character held as a pair of UTF-16 units becomes one capital that is also a pair, so
        // the size counted below stays 2.
        QTest::newRow("outside the basic plane") << "\U00010428x" << "\U00010400X";
        QTest::newRow("digits and blanks") << " 12 ab " << " 12 AB ";
        QTest::newRow("empty") << "" << "";
    }
    // One character at a time: a capital of more than one letter is not taken,
    // so the name keeps its length and its letters' values.
    void familyNameCapitals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, capitals);
        const QString shown = study::upperCaseFamilyName(typed);
        QCOMPARE(shown, capitals);
        QCOMPARE(shown.size(), typed.size());
        // Case does not change a letter's value: 'z' and 'Z' are both 800.
        QCOMPARE(study::nameSum(shown), study::nameSum(typed));
    }

    void calendarGivesEachMonthItsDays_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("days");
        // The month lengths of a common year; 1985 is not divisible by 4.
        const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m)
            QTest::addRow("month %d of 1985", m) << m << 1985 << common[m - 1];
        QTest::newRow("February 1984, leap") << 2 << 1984 << 29;
        QTest::newRow("February 2000, a hundred that 400 divides") << 2 << 2000 << 29;
        QTest::newRow("February 1900, a hundred") << 2 << 1900 << 28;
        QTest::newRow("February 2100, a hundred") << 2 << 2100 << 28;
        QTest::newRow("February 2001") << 2 << 2001 << 28;
        // Negative years and year 0 follow the same divisibility: 0 and -4 are leap years, -1 and
        // -100 are not.
        QTest::newRow("February of year 0, as 400") << 2 << 0 << 29;
        QTest::newRow("February of year -4") << 2 << -4 << 29;
        QTest::newRow("February of year -1") << 2 << -1 << 28;
        QTest::newRow("February of year -100") << 2 << -100 << 28;
        // A month outside 1 to 12 has 0 days, so no day of it exists.
        QTest::newRow("month 0") << 0 << 1985 << 0;
        QTest::newRow("month 13") << 13 << 1985 << 0;
    }
    // The month's last day exists and the next one does not; day 0 never does.
    void calendarGivesEachMonthItsDays()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, days);
        QCOMPARE(study::daysInMonth(month, year), days);
        // The expected answer is days > 0, so a month with 0 days gives false here.
        QCOMPARE(study::dateExists(days, month, year), days > 0);
        QVERIFY(!study::dateExists(days + 1, month, year));
        QVERIFY(!study::dateExists(0, month, year));
    }
};

QTEST_GUILESS_MAIN(StudyRulesTest)
#include "tst_study_rules.moc"

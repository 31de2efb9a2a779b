// The computations of the modern method: part numbers, tetrakys, values,
// letters and channel roots.
#include "methods/modern/ModernChannelTable.h"
#include "methods/modern/ModernEntries.h"
#include "methods/modern/ModernNumbers.h"
#include "methods/modern/Tetrakys.h"
#include "methods/shared/StudyRules.h"

#include <QLocale>
#include <QtTest>

using namespace orv;

namespace {
// Joins the cells with single blanks in the order `TetrakysCells` iterates them, so a whole
// tetrakys compares as one string such as "4 6 6 6 1 3 3 4 6 1".
QString cellsText(const modern::TetrakysCells &t)
{
    QStringList parts;
    for (qint64 c : t)
        parts << QString::number(c);
    return parts.join(QLatin1Char(' '));
}

// The letters of one tree for an incarnation number, with their values and quotients.
struct TreeResult {
    // Three parallel lists, one entry per sphere: index k-1 holds sphere k. After `tree()` each
    // list has ten entries.
    QStringList values, quotients, letters;
};

// Lays the tetrakys of n once, then takes each sphere 1 to 10 in turn. It uses `sphereValue` for
// the tree of life or `matterValue` for the matter tree, reduces that raw value with
// `reduceWholeTo22` and records the remainder, the quotient and the letter keyed by the remainder.
// For n = 7, sphere 1 is 91 = 4 × 22 + 3, so it records value 3, quotient 4 and letter "g".
TreeResult tree(qint64 n, bool lifeTree)
{
    const modern::TetrakysCells cells = modern::layTetrakys(n);
    TreeResult r;
    for (int k = 1; k <= 10; ++k) {
        const qint64 v = lifeTree ? modern::sphereValue(cells, k) : modern::matterValue(cells, k);
        // The expected rows show that an exact multiple of 22 reduces to 22, not 0. For example,
        // 9999's sphere 2 has quotient 18 and value 22.
        const study::WholeReduction reduced = study::reduceWholeTo22(v);
        r.values << QString::number(reduced.value);
        r.quotients << QString::number(reduced.quotient);
        // The letter is looked up by the decimal text of the reduced value. A negative remainder
        // yields an empty letter, as `negativeValuesGiveNoLetter` checks.
        r.letters << study::keyForValueText(QString::number(reduced.value));
    }
    return r;
}

// Splits Latin-1 text on single blanks, so expected lists can be written as one literal.
QStringList split(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '));
}
} // namespace

// Data-driven QtTest cases for the pure computations. Each `_data` slot supplies the rows that the
// slot of the same name fetches and checks.
class ModernRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Makes French the default `QLocale` before any slot runs. Any locale-dependent reading or
    // formatting in the tested functions then sees French conventions, where the comma is the
    // decimal separator.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Ordinal day of the year with Gregorian leap years. 1984 and 2000 are leap, 1900, 1985 and
    // 2100 are not. So 29 February 1984 is 31 + 29 = 60, 1 March is 61 in a leap year and 60
    // otherwise, and 31 December 1984 is 366.
    void dayNumberCountsTheDayOfTheYear_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("expected");
        QTest::newRow("14 July 1985") << 14 << 7 << 1985 << 195;
        QTest::newRow("1 January") << 1 << 1 << 1985 << 1;
        QTest::newRow("31 December 1985") << 31 << 12 << 1985 << 365;
        QTest::newRow("31 December 1984") << 31 << 12 << 1984 << 366;
        QTest::newRow("29 February 1984, no leap day in February") << 29 << 2 << 1984 << 60;
        QTest::newRow("1 March 1984") << 1 << 3 << 1984 << 61;
        QTest::newRow("1 March 1985") << 1 << 3 << 1985 << 60;
        QTest::newRow("1 March 1900 is no leap year") << 1 << 3 << 1900 << 60;
        QTest::newRow("1 March 2000 is a leap year") << 1 << 3 << 2000 << 61;
        QTest::newRow("1 March 2100") << 1 << 3 << 2100 << 60;
    }
    // Each row calls `dayNumber` once with day, month and year in that order.
    void dayNumberCountsTheDayOfTheYear()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, expected);
        QCOMPARE(modern::dayNumber(day, month, year), expected);
    }

    // Months are counted from January of the century's first year, and a year ending in 00 belongs
    // to the century that began 99 years earlier. July 1985 gives (1985 − 1901) × 12 + 7 = 1015.
    // January 1900 gives (1900 − 1801) × 12 + 1 = 1189. Year 0 has century start −99, so May gives
    // 99 × 12 + 5 = 1193.
    void monthNumberCountsFromTheCenturysFirstYear_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("centuryStart");
        QTest::addColumn<int>("expected");
        QTest::newRow("July 1985") << 7 << 1985 << 1901 << 1015;
        QTest::newRow("January 1901") << 1 << 1901 << 1901 << 1;
        QTest::newRow("June 2000 belongs to the century of 1901") << 6 << 2000 << 1901 << 1194;
        QTest::newRow("December 2000") << 12 << 2000 << 1901 << 1200;
        QTest::newRow("January 1900") << 1 << 1900 << 1801 << 1189;
        QTest::newRow("January 2001 starts a century") << 1 << 2001 << 2001 << 1;
        QTest::newRow("year 0000") << 5 << 0 << -99 << 1193;
    }
    // Checks `centuryStart` and `monthNumber` together. It also checks that the month number is
    // positive in every row, year 0 included.
    void monthNumberCountsFromTheCenturysFirstYear()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, centuryStart);
        QFETCH(int, expected);
        QCOMPARE(modern::centuryStart(year), centuryStart);
        QCOMPARE(modern::monthNumber(month, year), expected);
        QVERIFY(modern::monthNumber(month, year) > 0);
    }

    // The minutes from midnight are hour × 60 + minutes: 10 h 30 gives 630. The 24 h 60 row gives
    // 1440 + 60 = 1500 with no wrap-around, because the range checks let both bounds through.
    void hourNumberCountsMinutesFromMidnight_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected");
        QTest::newRow("10 h 30") << 10 << 30 << 630;
        QTest::newRow("midnight") << 0 << 0 << 0;
        QTest::newRow("23 h 59") << 23 << 59 << 1439;
        QTest::newRow("24 h 60, as the checks accept it") << 24 << 60 << 1500;
    }
    void hourNumberCountsMinutesFromMidnight()
    {
        QFETCH(int, hour);
        QFETCH(int, minutes);
        QFETCH(int, expected);
        QCOMPARE(modern::hourNumber(hour, minutes), expected);
    }

    // `readWhole` accepts leading zeros and surrounding blanks. It refuses embedded letters,
    // blanks alone, a comma fraction, the empty text and a value outside [low, high], such as 13
    // for a month.
    void entriesMustBeWholeNumbersInTheirRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("07") << "07" << 1 << 12 << true << 7;
        QTest::newRow("7") << "7" << 1 << 12 << true << 7;
        QTest::newRow("blanks around") << " 5 " << 0 << 60 << true << 5;
        QTest::newRow("1a") << "1a" << 1 << 12 << false << 0;
        QTest::newRow("19a5") << "19a5" << -999 << 9999 << false << 0;
        QTest::newRow("blanks only") << "  " << 0 << 24 << false << 0;
        QTest::newRow(",5 is a fraction") << ",5" << 0 << 60 << false << 0;
        QTest::newRow("empty") << "" << 0 << 60 << false << 0;
        QTest::newRow("out of range") << "13" << 1 << 12 << false << 0;
    }
    // `read` is compared only for accepted rows. On refusal the test makes no claim about what
    // `readWhole` writes into it.
    void entriesMustBeWholeNumbersInTheirRange()
    {
        QFETCH(QString, text);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        // Starts at 0 so that a value left unwritten is visible.
        int read = 0;
        QCOMPARE(modern::readWhole(text, low, high, &read), accepted);
        if (accepted)
            QCOMPARE(read, value);
    }

    // The rows pin down the mapping. 0 and 9 stay as they are, 10 to 18 lose 9, 19 gives 1, 20
    // gives 11 and 25 gives 16. So a reduced sum can still be above 9.
    void tetrakysReduceAppliesEachStepOnce_data()
    {
        QTest::addColumn<int>("sum");
        QTest::addColumn<int>("expected");
        // `addRow` with "%d" names these two rows "0" and "9"; each must come back unchanged.
        for (int v : {0, 9})
            QTest::addRow("%d", v) << v << v;
        QTest::newRow("10") << 10 << 1;
        QTest::newRow("11") << 11 << 2;
        QTest::newRow("18") << 18 << 9;
        QTest::newRow("19") << 19 << 1;
        QTest::newRow("20") << 20 << 11;
        QTest::newRow("25") << 25 << 16;
    }
    void tetrakysReduceAppliesEachStepOnce()
    {
        QFETCH(int, sum);
        QFETCH(int, expected);
        // The result is compared as `qint64`, the cell type of the tetrakys.
        QCOMPARE(modern::tetrakysReduce(sum), qint64(expected));
    }

    // In every row the top four cells are n's units, tens and hundreds digits with everything
    // above them kept whole as the first cell. Cells 5 to 10 are `tetrakysReduce` of the sum of
    // two neighbouring cells above. For 5432: 5+4=9, 4+3=7 and 3+2=5, then 9+7=16→7 and 7+5=12→3,
    // then 7+3=10→1.
    void tetrakysCellsOfAnIncarnationNumber_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("cells");
        QTest::newRow("4666") << qint64(4666) << "4 6 6 6 1 3 3 4 6 1";
        QTest::newRow("5432") << qint64(5432) << "5 4 3 2 9 7 5 7 3 1";
        QTest::newRow("9999") << qint64(9999) << "9 9 9 9 9 9 9 9 9 9";
        // 12345 gives first cell 12. Then 12+3=15→6, 3+4=7, 4+5=9, 6+7=13→4, 7+9=16→7 and
        // 4+7=11→2.
        QTest::newRow("12345 keeps every digit above the hundreds") << qint64(12345) << "12 3 4 5 6 7 9 4 7 2";
        QTest::newRow("25000: 25 + 0 is reduced once and stays above 10") << qint64(25000) << "25 0 0 0 16 0 0 7 0 7";
        // A one-digit n leaves the upper cells at 0. The 7 then runs down the right edge: cells 7,
        // 9 and 10 are all 7.
        QTest::newRow("7") << qint64(7) << "0 0 0 7 0 0 7 0 7 7";
    }
    void tetrakysCellsOfAnIncarnationNumber()
    {
        QFETCH(qint64, n);
        QFETCH(QString, cells);
        QCOMPARE(cellsText(modern::layTetrakys(n)), cells);
    }

    // `neighbourSpheres` must list the spheres joined to the given one by the channel table, in
    // ascending order.
    void neighboursFollowTheChannelTable_data()
    {
        QTest::addColumn<int>("sphere");
        QTest::addColumn<QString>("neighbours");
        QTest::newRow("keter") << 1 << "2 3 6";
        QTest::newRow("binah") << 2 << "1 3 4 6";
        QTest::newRow("tifereth") << 6 << "1 2 3 4 5 7 8 9";
        QTest::newRow("malkouth") << 10 << "7 8 9";
    }
    void neighboursFollowTheChannelTable()
    {
        QFETCH(int, sphere);
        QFETCH(QString, neighbours);
        QStringList found;
        // Collects the neighbours as decimal text so the whole list compares as one string.
        for (int k : modern::neighbourSpheres(sphere))
            found << QString::number(k);
        QCOMPARE(found.join(QLatin1Char(' ')), neighbours);
    }

    // Each row fixes the ten remainders, quotients and letters of one tree. Value and quotient
    // rebuild the raw sphere value: 5432's life sphere 1 is 7 × 22 + 19 = 173. Across rows the
    // same value always has the same letter, e.g. 16 is "i" and 2 is "b".
    void valuesAndLettersOfBothTrees_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<bool>("lifeTree");
        QTest::addColumn<QString>("values");
        QTest::addColumn<QString>("quotients");
        QTest::addColumn<QString>("letters");
        QTest::newRow("5432 tree of life") << qint64(5432) << true << "19 8 14 12 10 10 11 8 16 2"
                                           << "7 10 9 12 10 18 12 11 8 5" << "q c n l y y k c i b";
        QTest::newRow("5432 matter tree") << qint64(5432) << false << "3 14 8 10 1 1 11 14 6 20"
                                          << "2 13 6 17 10 27 12 5 6 5" << "g n c y a a k n v r";
        QTest::newRow("4666 tree of life") << qint64(4666) << true << "1 16 2 12 18 4 20 8 16 2"
                                           << "6 5 6 6 7 15 10 11 9 8" << "a i b l x d r c i b";
        QTest::newRow("4666 matter tree") << qint64(4666) << false << "21 17 9 10 4 7 2 14 17 20"
                                          << "1 7 11 2 6 12 10 14 11 8" << "w p e y d z b n p r";
        QTest::newRow("9999 tree of life") << qint64(9999) << true << "11 22 22 22 22 22 11 11 22 11"
                                           << "13 18 18 18 18 36 22 22 18 13" << "k t t t t t k k t k";
    }
    // All three lists come from one call to `tree()`, so values, quotients and letters are checked
    // for the same computation.
    void valuesAndLettersOfBothTrees()
    {
        QFETCH(qint64, n);
        QFETCH(bool, lifeTree);
        QFETCH(QString, values);
        QFETCH(QString, quotients);
        QFETCH(QString, letters);
        const TreeResult r = tree(n, lifeTree);
        QCOMPARE(r.values.join(QLatin1Char(' ')), values);
        QCOMPARE(r.quotients.join(QLatin1Char(' ')), quotients);
        QCOMPARE(r.letters.join(QLatin1Char(' ')), letters);
    }

    void smallIncarnationNumberGivesItsFirstLetter()
    {
        // N = 7: keter is 10 x 7 + 3 x 7 = 91, remainder 3.
        QCOMPARE(modern::sphereValue(modern::layTetrakys(7), 1), qint64(91));
        // The remainder 3 from 91 maps to the letter "g".
        QCOMPARE(tree(7, true).letters.first(), QStringLiteral("g"));
    }

    void negativeValuesGiveNoLetter()
    {
        // −91 gives quotient −4 and remainder −3, since −4 × 22 − 3 = −91. The remainder keeps the
        // sign of the dividend.
        const study::WholeReduction r = study::reduceWholeTo22(-91);
        QCOMPARE(r.quotient, qint64(-4));
        QCOMPARE(r.value, qint64(-3));
        // A negative remainder has no letter: `keyForValueText` returns the empty string for "-3".
        QCOMPARE(study::keyForValueText(QString::number(r.value)), QString());
        // A negative exact multiple still reduces to 22, as a positive one does.
        QCOMPARE(study::reduceWholeTo22(-44).value, qint64(22));
    }

    void rootsOf4666DownToTheFortyFour()
    {
        // The full chain: cells, values and letters of both trees, then the
        // 22 roots of each tree, the letter of the channel's first sphere first.
        const QStringList lifeRoots = study::channelRoots(modern::ModernChannelTable, tree(4666, true).letters);
        const QStringList matterRoots = study::channelRoots(modern::ModernChannelTable, tree(4666, false).letters);
        // Traced from 4666's life letters a i b l x d r c i b (spheres 1 to 10). Channel 1 is
        // sphere 3 then sphere 1, "b a". Channel 2 is spheres 2 and 3, "i b". Channel 4 is sphere
        // 5 then 3, "x b".
        const QStringList expectedLife = {"b a", "i b", "i a", "x b", "l x", "l i", "d l", "d a",
                                          "d b", "d i", "d x", "c d", "c x", "r c", "r l", "r d",
                                          "i r", "i d", "i c", "b i", "b c", "b r"};
        // The same channels applied to the matter letters w p e y d z b n p r: channel 1 is "e w",
        // from sphere 3 then sphere 1.
        const QStringList expectedMatter = {"e w", "p e", "p w", "d e", "y d", "y p", "z y", "z w",
                                            "z e", "z p", "z d", "n z", "n d", "b n", "b y", "b z",
                                            "p b", "p z", "p n", "r p", "r n", "r b"};
        QCOMPARE(lifeRoots, expectedLife);
        QCOMPARE(matterRoots, expectedMatter);
    }

    void rootsKeepEmptySides()
    {
        // Ten empty letters. Only spheres 1 to 3 get a letter, so every other channel has at least
        // one empty side.
        QStringList letters(10);
        letters[0] = QStringLiteral("e");
        letters[1] = QStringLiteral("b");
        letters[2] = QStringLiteral("a");
        const QStringList roots = study::channelRoots(modern::ModernChannelTable, letters);
        // With e, b and a in spheres 1 to 3, the first three channels give "a e", "b a" and "b e".
        // The underscores stand in for blanks only because `split` already cuts on blanks;
        // `replaceInStrings` turns them back.
        QCOMPARE(roots.mid(0, 3), split("a_e b_a b_e").replaceInStrings(QStringLiteral("_"), QStringLiteral(" ")));
        QCOMPARE(roots[3], QStringLiteral(" a")); // channel 4 joins hessed (empty) and hockmah
        // Both sides empty still leave the separating blank, so the root is a single blank, not
        // the empty string.
        QCOMPARE(roots[21], QStringLiteral(" "));
    }
};

// Runs the slots under a `QCoreApplication`; nothing here needs widgets.
QTEST_GUILESS_MAIN(ModernRulesTest)
#include "tst_modern_rules.moc"

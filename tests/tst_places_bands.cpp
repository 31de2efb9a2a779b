// The longitude band tables: five-degree bands open below and closed above,
// their East and West numbers, and the decimal longitude of degrees and minutes.

#include "places/core/LongitudeBands.h"

#include <QLocale>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace orv::places;

class LongitudeBandsTest : public QObject {
    Q_OBJECT

private slots:
    void bandsAreOpenBelowClosedAbove();
    void numbers_data();
    void numbers();
    void decimalLongitude_data();
    void decimalLongitude();
};

void LongitudeBandsTest::bandsAreOpenBelowClosedAbove()
{
    // Each band k is checked at both ends. Its upper bound 5k and the double just below it belong
    // to k, and so does the double just above 5(k-1), while 5(k-1) itself belongs to the band
    // before.
    for (int k = 1; k <= LongitudeBandTable::BandCount; ++k) {
        const double lower = 5.0 * (k - 1);
        const double upper = 5.0 * k;
        QCOMPARE(LongitudeBandTable::band(upper), k);
        QCOMPARE(LongitudeBandTable::band(std::nextafter(upper, 0.0)), k);
        QCOMPARE(LongitudeBandTable::band(std::nextafter(lower, 1000.0)), k);
        if (k > 1)
            QCOMPARE(LongitudeBandTable::band(lower), k - 1);
    }
    // Values outside every band give 0: zero, negatives, anything above 180, NaN and infinity.
    QCOMPARE(LongitudeBandTable::band(0.0), 0);
    QCOMPARE(LongitudeBandTable::band(-3.0), 0);
    QCOMPARE(LongitudeBandTable::band(std::nextafter(180.0, 1000.0)), 0);
    QCOMPARE(LongitudeBandTable::band(std::numeric_limits<double>::quiet_NaN()), 0);
    QCOMPARE(LongitudeBandTable::band(std::numeric_limits<double>::infinity()), 0);
}

void LongitudeBandsTest::numbers_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("east");
    QTest::addColumn<QString>("west");
    // Each band has its own East and West numbers: band 1 covers (0, 5], so 2.35 gets East 17 and
    // West 86.
    QTest::newRow("2.35: band 1") << 2.35 << "17" << "86";
    QTest::newRow("45: band 9") << 45.0 << "21" << "58";
    QTest::newRow("45.5: band 10") << 45.5 << "35" << "126";
    QTest::newRow("55: band 11") << 55.0 << "37" << "20";
    // The next double above 55 already leaves band 11, which is (50, 55], for band 12, so its
    // numbers differ from those of 55 itself.
    QTest::newRow("55 and one unit in the last place: band 12") << std::nextafter(55.0, 100.0) << "80" << "48";
    QTest::newRow("77.0333: band 16") << 77.0333 << "145" << "130";
    QTest::newRow("128: band 26") << 128.0 << "7" << "400";
    QTest::newRow("133: band 27") << 133.0 << "610" << "280";
    QTest::newRow("180: band 36") << 180.0 << "94" << "61";
    QTest::newRow("0: no band") << 0.0 << "" << "";
    // 180.016666666667 lies just past the last upper bound, so both numbers are empty.
    QTest::newRow("180.0166: no band") << 180.016666666667 << "" << "";
}

void LongitudeBandsTest::numbers()
{
    QFETCH(double, x);
    QFETCH(QString, east);
    QFETCH(QString, west);
    QCOMPARE(LongitudeBandTable::placeNumber(x, Orientation::East), east);
    QCOMPARE(LongitudeBandTable::placeNumber(x, Orientation::West), west);
}

void LongitudeBandsTest::decimalLongitude_data()
{
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<double>("expected");
    // The result is degrees plus minutes over sixty: 45 + 30/60 = 45.5, and -3 + 30/60 = -2.5.
    QTest::newRow("45° 30'") << "45" << "30" << 45.5;
    QTest::newRow("179° 60'") << "179" << "60" << 180.0;
    // A comma ends the degrees, so '12,5' gives 12, and empty minutes add nothing.
    QTest::newRow("comma is no decimal mark") << "12,5" << "" << 12.0;
    QTest::newRow("point is") << "12.5" << "" << 12.5;
    QTest::newRow("text reads 0") << "abc" << "x" << 0.0;
    QTest::newRow("negative degrees") << "-3" << "30" << -2.5;
}

void LongitudeBandsTest::decimalLongitude()
{
    QFETCH(QString, degrees);
    QFETCH(QString, minutes);
    QFETCH(double, expected);
    // French settings are set so that reading '12,5' as 12 shows the conversion ignores the
    // locale's decimal mark.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(orv::places::decimalLongitude(degrees, minutes), expected);
}

QTEST_MAIN(LongitudeBandsTest)
#include "tst_places_bands.moc"

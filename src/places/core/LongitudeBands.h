#pragma once

#include <QString>

namespace orv::places {

enum class Orientation { East, West };

// The place number of a longitude, from two fixed tables of 36 bands of five
// degrees, one for East and one for West. Band k covers the decimal longitudes
// x with 5(k-1) < x <= 5k, so the bands cover 0 < x <= 180 exactly.
namespace LongitudeBandTable {
constexpr int BandCount = 36;

// The band (1..36) that holds x; 0 when no band does (x of 0 or below, above
// 180, or not a number).
int band(double x);

// The band's place number as digits ("17"); empty when no band holds x.
QString placeNumber(double x, Orientation orientation);
} // namespace LongitudeBandTable

// The decimal longitude of typed degrees and minutes, as the creation panels
// compute it: d + (m / 6000) * 100 in double precision, each box read with the
// leading-number reading (so "12,5" is 12 and text reads 0).
double decimalLongitude(const QString &degrees, const QString &minutes);

} // namespace orv::places

#include "places/core/LongitudeBands.h"

#include "platform/core/Numbers.h"

#include <array>
#include <cmath>

namespace orv::places {

namespace {
struct Band {
    int east;
    int west;
};

// Band k of the table is entry k - 1; the values follow no rule.
constexpr std::array<Band, LongitudeBandTable::BandCount> Bands{{
    {17, 86},   {50, 25},   {79, 52},   {140, 206}, {345, 16},  {65, 81},
    {22, 190},  {425, 46},  {21, 58},   {35, 126},  {37, 20},   {80, 48},
    {47, 230},  {47, 213},  {215, 50},  {145, 130}, {37, 96},   {60, 47},
    {42, 460},  {115, 101}, {100, 150}, {30, 313},  {75, 64},   {16, 17},
    {455, 55},  {7, 400},   {610, 280}, {306, 91},  {220, 45},  {47, 42},
    {52, 70},   {506, 15},  {24, 27},   {43, 275},  {126, 118}, {94, 61},
}};
} // namespace

int LongitudeBandTable::band(double x)
{
    // Each band is tested on its own bounds, open below and closed above, so a
    // value on a boundary falls in the lower band (45 is band 9, not band 10).
    for (int k = 1; k <= BandCount; ++k) {
        if (x > 5.0 * (k - 1) && x <= 5.0 * k)
            return k;
    }
    return 0;
}

QString LongitudeBandTable::placeNumber(double x, Orientation orientation)
{
    const int k = band(x);
    if (k == 0)
        return QString();
    const Band &b = Bands[size_t(k - 1)];
    return QString::number(orientation == Orientation::East ? b.east : b.west);
}

double decimalLongitude(const QString &degrees, const QString &minutes)
{
    const double m = leadingNumber(minutes);
    const double d = leadingNumber(degrees);
    return d + (m / 6000.0) * 100.0;
}

} // namespace orv::places

/*
 * Turns box text into whole numbers. A shared helper accepts only a strict number with no
 * fraction, then each reader applies its own bounds before the value is narrowed to an integer
 * type.
 */
#include "methods/modern/ModernEntries.h"

#include "platform/core/Numbers.h"

#include <cmath>

namespace orv::modern {

namespace {
bool readWholeValue(const QString &text, double *value)
{
    double v = 0;
    // A value such as 2.5 fails the floor test, while 3.0 passes.
    if (!strictNumber(text, &v) || std::floor(v) != v)
        return false;
    *value = v;
    return true;
}
} // namespace

bool readWhole(const QString &text, int low, int high, int *value)
{
    double v = 0;
    // The range is checked on the double, so an out-of-range value is never cast to int.
    if (!readWholeValue(text, &v) || v < low || v > high)
        return false;
    *value = int(v);
    return true;
}

bool readWholeNumber(const QString &text, qint64 *value)
{
    double v = 0;
    // Beyond 2^53 a double no longer holds every whole number.
    if (!readWholeValue(text, &v) || std::fabs(v) > 9007199254740992.0)
        return false;
    *value = qint64(v);
    return true;
}

} // namespace orv::modern

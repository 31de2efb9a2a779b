/*
 * Computes the modern method's part numbers from date and time parts that were already checked:
 * the day of the year, months since the century began, and minutes since midnight.
 */
#include "methods/modern/ModernNumbers.h"

#include "methods/shared/Calendar.h"

#include <array>

namespace orv::modern {

namespace {
constexpr std::array<int, 12> DaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Division rounded toward minus infinity, so that years before 1 fall in their own century.
int floorDiv(int a, int b)
{
    int q = a / b;
    // For year 0, floorDiv(-1, 100) drops from 0 to -1, so centuryStart gives -99.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

int daysBeforeMonth(int month)
{
    if (month < 1 || month > 12)
        return 0;
    return DaysBeforeMonth[month - 1];
}

int dayNumber(int day, int month, int year)
{
    int n = day + daysBeforeMonth(month);
    // The leap day counts only from March on, so 1 March gives 60 in 1900 and 61 in 2000.
    if (month > 2 && study::isLeapYear(year))
        ++n;
    return n;
}

int centuryStart(int year)
{
    return floorDiv(year - 1, 100) * 100 + 1;
}

int monthNumber(int month, int year)
{
    return (year - centuryStart(year)) * 12 + month;
}

int hourNumber(int hour, int minutes)
{
    return hour * 60 + minutes;
}

QString yearTail(const QString &yearText)
{
    return yearText.mid(2);
}

} // namespace orv::modern

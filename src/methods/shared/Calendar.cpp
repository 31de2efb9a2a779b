/*
 * Gives the Gregorian leap years and month lengths. dateExists relies on daysInMonth returning 0
 * for a bad month, which makes every day fail.
 */
#include "methods/shared/Calendar.h"

namespace orv::study {

bool isLeapYear(int year)
{
    // The 400 test must come first, or 2000 would fall to the hundreds rule.
    if (year % 400 == 0)
        return true;
    if (year % 100 == 0)
        return false;
    return year % 4 == 0;
}

int daysInMonth(int month, int year)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    return days[month - 1];
}

bool dateExists(int day, int month, int year)
{
    return day >= 1 && day <= daysInMonth(month, year);
}

} // namespace orv::study

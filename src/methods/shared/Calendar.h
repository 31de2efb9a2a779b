#pragma once

// The Gregorian calendar, taken back before its introduction as well: which
// years have 29 February and how many days each month has. Both methods judge
// a birth date by it before they compute anything from it.
namespace orv::study {

// Every fourth year, except the whole hundreds that 400 does not divide
// (2000 is a leap year, 1900 and 2100 are not); year 0 and the years before
// it follow the same rule.
bool isLeapYear(int year);

// Days of month 1..12 of the year: 28 or 29 for February; 0 for any other month number.
int daysInMonth(int month, int year);

// Whether the calendar holds day 1..31 of month 1..12 of the year
// (30 February, 31 April and 29 February 2001 it does not).
bool dateExists(int day, int month, int year);

// The years that a year box of four characters holds as a whole number.
constexpr int LowestYear = -999;
constexpr int HighestYear = 9999;

} // namespace orv::study

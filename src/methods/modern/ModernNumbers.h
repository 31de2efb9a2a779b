#pragma once

#include <QString>

// The part numbers of the modern method. Every function takes whole numbers
// that the window has already read and checked from its boxes.
namespace orv::modern {

// Days of the months before month m (1..12) in a year without 29 February.
int daysBeforeMonth(int month);

// Day of the year: 14 July 1985 is 195, 1 March 1900 is 60, 1 March 2000 is 61.
int dayNumber(int day, int month, int year);

// The first year of the birth year's century: the year after the last whole
// hundred before the birth year (1901 for 1985 and for 2000, 2001 for 2001).
int centuryStart(int year);

// Months from January of the century's first year up to and including the
// birth month: June 1985 is 1014, June 2000 is 1194; never negative for a
// year of 1 or more.
int monthNumber(int month, int year);

// Minutes from midnight: 10 h 30 is 630. Hour 24 and minute 60 are accepted
// as typed (24 h 60 gives 1500).
int hourNumber(int hour, int minutes);

// The year's text from its third character ("85" for "1985"), kept beside the
// month number as the window's working value.
QString yearTail(const QString &yearText);

} // namespace orv::modern

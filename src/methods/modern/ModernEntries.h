#pragma once

#include <QString>

namespace orv::modern {

// Reads a box's whole text as a whole number from low to high: the strict
// reading (blanks around allowed, the user's number format) with no fraction.
// "1a", "", "  " and ",5" are refused; so is anything outside the range.
bool readWhole(const QString &text, int low, int high, int *value);

// The same for the place number, which has no range of its own.
bool readWholeNumber(const QString &text, qint64 *value);

// Months of 31 days: 1, 3, 5, 7, 8, 10 and 12.
bool hasDay31(int month);

} // namespace orv::modern

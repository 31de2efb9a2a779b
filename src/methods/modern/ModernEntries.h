#pragma once

#include <QString>

namespace orv::modern {

// Reads a box's whole text as a whole number from low to high: the strict
// reading (blanks around allowed, the user's number format) with no fraction.
// "1a", "", "  " and ",5" are refused; so is anything outside the range.
bool readWhole(const QString &text, int low, int high, int *value);

// The same for the place number, which has no range of its own.
bool readWholeNumber(const QString &text, qint64 *value);

} // namespace orv::modern

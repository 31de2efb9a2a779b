#pragma once

#include <QString>

namespace orv {

// The reading that never fails: the number that the text begins with.
// Blanks, tabs and line feeds are skipped wherever they stand; then an optional
// sign, digits, the point as the only decimal mark whatever the regional
// settings, and an optional exponent (E or e, optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text that
// begins with no number reads 0 ("1a" is 1, ",5" is 0).
double leadingNumber(const QString &text);

// The strict reading: the whole text, blanks and line breaks around it
// allowed, as a number in the user's regional format (the decimal comma under
// French settings). Returns false for the empty text and any other text.
bool strictNumber(const QString &text, double *value);

// A number written back into a box: plain decimal in the regional format, at
// most 15 significant digits, trailing zeros dropped, no grouping, no leading
// blank, a minus sign when negative ("684", "-6", "45,5"), and never an
// exponent ("0,00001", "1000000000004650").
QString numberText(double value);

} // namespace orv

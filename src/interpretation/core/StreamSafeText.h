#pragma once

#include <QString>

namespace orv::interpretation {

// The text with a COMBINING GRAPHEME JOINER (U+034F) put into every run of
// more than 30 non-starters, so that no more than 30 stand in a row, as
// Unicode's Stream-Safe Text Format has it (UAX #15). A non-starter is a
// character of a non-zero combining class; a character that decomposes
// counts those of its whole compatibility decomposition, so "é" ends with
// one. Normalizing sorts each run of non-starters by class, which Qt does in
// a time that grows with the square of the run: capped runs keep it in step
// with the text's length. A text without such runs comes back as it was.
QString streamSafe(const QString &text);

} // namespace orv::interpretation

#pragma once

#include "printing/core/StudySheet.h"

class QFont;
class QPainter;

namespace orv::printing {

// The study window's text measures: its own font as a screen of 96 dots an
// inch shows it, 15 twips to a pixel, in whole pixels and unhinted, so that a
// sheet is laid out alike on every machine whatever its screen.
TextMeasure windowTextMeasure(const QFont &windowFont);

// Draws the sheet on a painter open on a print document: twips from the
// top-left corner of the printable area, faces by their lower-case names
// through the program's font substitutions, circles and lines with a pen of
// 15 twips, each text with the top-left corner of its first character cell at
// its position.
void paintSheet(QPainter *painter, const Sheet &sheet);

} // namespace orv::printing

#pragma once

#include "methods/shared/StudyMethod.h"
#include "methods/shared/StudyTexts.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>

// The printed one-page study sheet as a list of drawn items, built whole before
// anything reaches a printer. Every position is in twips (1/1440 inch) from the
// top-left corner of the page's printable area, x to the right, y downwards.
namespace orv::printing {

// The width and the height, in twips, that a text takes in the study window's
// own font. The headings and the letters are placed with it, never with the
// printed face, so that a sheet is laid out the same whatever the printer.
using TextMeasure = std::function<QSizeF(const QString &text)>;

struct SheetItem {
    enum Kind { Circle, Line, Text };
    Kind kind = Text;
    // Circle: its centre. Line: its first point. Text: the top-left corner of
    // its first character cell (not its baseline).
    double x = 0;
    double y = 0;
    double x2 = 0; // line: its second point
    double y2 = 0;
    double radius = 0;   // circle
    QString face;        // text: the face as the printer is asked for it, in lower case
    double points = 0;   // text: its size
    QString text;        // text: the whole printed line, blanks included

    bool operator==(const SheetItem &other) const;
    bool operator!=(const SheetItem &other) const { return !(*this == other); }
};
using Sheet = QList<SheetItem>;

// The sheet of a study in drawing order: circles, lines, header, tree headings,
// letters, "RACINES", channel labels, roots. The figure, the title and the
// form of the birth line are the method's; the roots are built from the
// letters with the method's own channel table. Box texts go on the sheet as
// they stand. False (and *sheet left alone) when a measured position comes
// out non-finite once held as a single-precision number.
bool buildSheet(const study::Method &method, const study::StudyTexts &texts, const TextMeasure &measure,
                Sheet *sheet);

// The name a print job of the study goes by ("ORVANDEL - Léa  DURAND"): a
// print queue lists it, a PDF file carries it as its title and takes its name
// from it. Just "ORVANDEL" when the study has no name.
QString printJobName(const study::StudyTexts &texts);

// "Canal  1 :" .. "Canal 22 :".
QString channelLabel(int channel);

// One line for a test's message: "circle (3120, 3100) r 300", "text (1700, 400) ...".
QString describe(const SheetItem &item);

} // namespace orv::printing

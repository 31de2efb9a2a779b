#pragma once

#include "printing/core/StudySheet.h"

class QWidget;

namespace orv::printing {

// Refused: the chosen PDF file is a folder or a read-only file; nothing is written.
enum class PrintOutcome { Printed, Cancelled, DialogFailed, Refused, Failed };

// The print command of a study window once the letters are known to be
// computed: the printer dialog, then the one-page sheet, as a print job named
// after the study. A cancel shows "Vous avez annulé l'impression!"; a dialog
// that fails, a PDF file chosen that is a folder or read-only, or a sheet that
// fails twice (a full disk told as such), is told in a French message box and
// nothing is printed. A failure is retried once into a fresh document, so a
// page never carries items twice. A print to a PDF file first removes the
// partial files that killed prints left in its folder.
// The window's boxes are only read.
PrintOutcome printStudySheet(const study::Method &method, const study::StudyTexts &texts,
                             const TextMeasure &measure, QWidget *parent);

} // namespace orv::printing

#pragma once

#include "printing/core/StudySheet.h"

class QWidget;

namespace orv::printing {

enum class PrintOutcome { Printed, Cancelled, DialogFailed, Failed };

// The print command of a study window once the letters are known to be
// computed: the printer dialog, then the one-page sheet. A cancel shows
// "Vous avez annulé l'impression!"; a dialog that fails, or a sheet that fails
// twice, is told in a French message box and nothing is printed. A failure is
// retried once into a fresh document, so a page never carries items twice.
// The window's boxes are only read.
PrintOutcome printStudySheet(Method method, const study::StudyTexts &texts, const TextMeasure &measure,
                             QWidget *parent);

} // namespace orv::printing

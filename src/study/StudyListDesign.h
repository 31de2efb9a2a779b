#pragma once

#include "methods/shared/StudyMethod.h"
#include "study/StudyListWindow.h"

namespace orv {

// What a study list takes from its method: the study database, the study
// table, and the hidden boxes bound to the columns that "OK" copies back, in
// the method's order, each named as the window's box without its index
// ("txtprénom" for "txtprénom(0)"). The list's own window adds the rest.
StudyListWindow::Design studyListDesign(const study::Method &method);

} // namespace orv

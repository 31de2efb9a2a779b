#pragma once

#include "methods/shared/StudyMethod.h"

#include <QVector>

namespace orv::study {

// Every study method the program offers, ALBAM first: what works on all
// methods alike (the setup tool making their study databases) goes through this.
const QVector<const Method *> &allMethods();

} // namespace orv::study

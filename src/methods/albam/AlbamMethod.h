#pragma once

#include "methods/shared/StudyMethod.h"

namespace orv::albam {

// The ALBAM method: eleven spheres and eleven nodes, its channel table, its
// studies in table "études" of "mirasol.mdb" (30 columns), its sheet.
const study::Method &method();

} // namespace orv::albam

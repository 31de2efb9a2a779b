#pragma once

#include "methods/shared/StudyMethod.h"

namespace orv::modern {

// The modern method: ten spheres and ten nodes, its channel table, its studies
// in table "études" of "mirasol3.mdb" (34 columns, birth time and place
// included), its sheet.
const study::Method &method();

} // namespace orv::modern

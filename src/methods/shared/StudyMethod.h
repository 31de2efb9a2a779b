#pragma once

#include "methods/shared/SheetFigure.h"
#include "methods/shared/StudyRecord.h"
#include "methods/shared/StudyRules.h"

#include <QString>

namespace orv::study {

// One study method as the rest of the program knows it, apart from its own
// computations: the study window kit, the study list, the printed sheet and
// the setup tool all take it from here, and name its facts alike.
struct Method {
    int letterCount = 0;     // spheres of the tree of life, and nodes of the matter tree
    ChannelTable channels{}; // the same channels join the spheres and the nodes
    StudyRecord record;
    SheetFigure sheet;
    QString helpFile;        // the method's help, opened by bare name from the current folder
};

} // namespace orv::study

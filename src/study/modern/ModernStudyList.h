#pragma once

#include "study/StudyListWindow.h"

namespace orv {

// The list of saved modern studies: a read-only grid over the study table of
// "mirasol3.mdb"; "OK" copies the selected study back into the modern study window.
class ModernStudyList : public StudyListWindow {
    Q_OBJECT
public:
    ModernStudyList();
};

} // namespace orv

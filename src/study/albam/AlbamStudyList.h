#pragma once

#include "study/StudyListWindow.h"

namespace orv {

// The saved ALBAM studies of "mirasol.mdb", loaded with the study window.
class AlbamStudyList : public StudyListWindow {
    Q_OBJECT
public:
    AlbamStudyList();
};

} // namespace orv

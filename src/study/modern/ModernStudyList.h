#pragma once

#include "platform/Form.h"

namespace orv {

// The list of saved modern studies.
class ModernStudyList : public Form {
    Q_OBJECT
public:
    ModernStudyList();
};

} // namespace orv

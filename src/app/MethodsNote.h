#pragma once

#include "platform/Form.h"

namespace orv {

// Two sentences that tell the two methods apart, shown from the home screen.
class MethodsNote : public Form {
    Q_OBJECT
public:
    MethodsNote();
    void loadStep() override;
};

} // namespace orv

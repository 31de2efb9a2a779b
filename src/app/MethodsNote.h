#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class MethodsNote : public Form {
    Q_OBJECT
public:
    MethodsNote();

};

} // namespace orv

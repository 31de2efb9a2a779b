#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class MatterTreeTexts : public Form {
    Q_OBJECT
public:
    MatterTreeTexts();

};

} // namespace orv

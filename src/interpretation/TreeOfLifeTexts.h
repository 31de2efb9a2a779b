#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class TreeOfLifeTexts : public Form {
    Q_OBJECT
public:
    TreeOfLifeTexts();

};

} // namespace orv

#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class StatePlaceChooser : public Form {
    Q_OBJECT
public:
    StatePlaceChooser();

};

} // namespace orv

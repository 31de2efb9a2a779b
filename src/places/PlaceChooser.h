#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class PlaceChooser : public Form {
    Q_OBJECT
public:
    PlaceChooser();

};

} // namespace orv

#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class HomeScreen : public Form {
    Q_OBJECT
public:
    HomeScreen();

};

} // namespace orv

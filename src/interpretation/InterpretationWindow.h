#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class InterpretationWindow : public Form {
    Q_OBJECT
public:
    InterpretationWindow();
    TextBox *txtnom3() const;
    TextBox *txtcanv(int channel) const; // 1..22
    TextBox *txtcanm(int channel) const; // 1..22
};

} // namespace orv

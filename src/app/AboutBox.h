/*
 * Declares the about box, a form with only a default constructor.
 */
#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();

};

} // namespace orv

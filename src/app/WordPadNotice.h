#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class WordPadNotice : public Form {
    Q_OBJECT
public:
    WordPadNotice();

};

} // namespace orv

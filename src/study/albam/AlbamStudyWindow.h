#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class AlbamStudyWindow : public Form {
    Q_OBJECT
public:
    AlbamStudyWindow();

};

} // namespace orv

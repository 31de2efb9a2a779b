#pragma once

#include "platform/Form.h"

namespace orv {

class TextBox;

class ModernStudyWindow : public Form {
    Q_OBJECT
public:
    ModernStudyWindow();
    TextBox *txtnumlieu() const;
    TextBox *txtlieu() const;
};

} // namespace orv

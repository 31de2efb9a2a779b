#pragma once

#include "platform/Form.h"

class QCheckBox;

namespace orv {

class TextBox;

// The start-up notice about the word processor that shows the interpretation
// documents, with a check box that stops it for good.
class WordPadNotice : public Form {
    Q_OBJECT
public:
    WordPadNotice();
    void loadStep() override;
    void activateStep() override;
    bool queryUnloadStep() override;

    static QString noticeText();

private:
    TextBox *m_text1;
    QCheckBox *m_check1;
    TextBox *m_text2;
};

} // namespace orv

#pragma once

#include "platform/Form.h"

class QCheckBox;

namespace orv {

class TextBox;

// The start-up notice about the word processor that shows the interpretation
// documents, with a check box that stops it for good.
class WordProcessorNotice : public Form {
    Q_OBJECT
public:
    WordProcessorNotice();
    void loadStep() override;
    void activateStep() override;
    bool queryUnloadStep() override;

    static QString noticeText();

    void setVisible(bool visible) override;

private:
    // The controls are made when the notice is first shown: in most runs it is
    // unloaded unseen at start-up, and its text box alone would cost more
    // than the rest of start-up.
    void buildControls();

    TextBox *m_text1 = nullptr;
    QCheckBox *m_check1 = nullptr;
    TextBox *m_text2 = nullptr;
};

} // namespace orv

#pragma once

#include "platform/Form.h"

class QFrame;

namespace orv {

class TextBox;
class ClickLabel;

// The start-up window and hub: a borderless picture with four click areas
// (the two trees, "Méthodes", "Quitter"). Its load step decides whether the
// word-processor notice comes first; each activation checks that the
// Hebrew-letter fonts are installed.
class HomeScreen : public Form {
    Q_OBJECT
public:
    HomeScreen();

    void loadStep() override;
    void activateStep() override;
    bool queryUnloadStep() override;

private:
    void openStudy(Form *study);

    QFrame *m_picture;
    TextBox *m_text8;
    TextBox *m_text20;
};

} // namespace orv

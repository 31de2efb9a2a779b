#pragma once

#include "platform/Form.h"

namespace orv {

class ClickLabel;

// The program's picture and version, shown from the study windows' "&A propos".
class AboutBox : public Form {
    Q_OBJECT
public:
    AboutBox();
    void loadStep() override;
    void activateStep() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ClickLabel *m_picture;
    ClickLabel *m_label6;
};

} // namespace orv

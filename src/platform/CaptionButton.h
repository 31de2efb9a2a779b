#pragma once

#include <QPushButton>

namespace orv {

// A command button whose caption wraps onto several lines when it does not
// fit on one, as narrow buttons of the designs need.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    CaptionButton(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orv

#pragma once

#include <QPushButton>

namespace orv::modern {

// A command button whose caption wraps at blanks to fit the button, as the
// designs' narrow two-line buttons show it; text() stays the caption as given.
class WrappedButton : public QPushButton {
    Q_OBJECT
public:
    WrappedButton(QWidget *parent, const QString &name, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orv::modern

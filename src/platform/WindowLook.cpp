#include "platform/WindowLook.h"

#include "platform/Fonts.h"

#include <QWidget>

namespace orv {

QFont windowFont()
{
    return designFont(WindowFace, 8.25);
}

void setWindowLook(QWidget *window, const QColor &ground)
{
    window->setFont(windowFont());
    QPalette p = window->palette();
    p.setColor(QPalette::Window, ground);
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

} // namespace orv

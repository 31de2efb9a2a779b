/*
 * Builds the shared window font from the designs' face and gives it to a window, then sets the
 * window's ground colour through Designed.
 */
#include "platform/WindowLook.h"

#include "platform/Designer.h"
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
    Designed(window).ground(ground);
}

} // namespace orv

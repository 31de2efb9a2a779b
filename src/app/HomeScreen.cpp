#include "app/HomeScreen.h"

#include "platform/Controls.h"

namespace orv {

HomeScreen::HomeScreen()
    : Form(QStringLiteral("Form1"))
{
}

} // namespace orv

/*
 * Constructs the about box as an empty form named Form5.
 */
#include "app/AboutBox.h"

#include "platform/Controls.h"

namespace orv {

AboutBox::AboutBox()
    : Form(QStringLiteral("Form5"))
{
}

} // namespace orv

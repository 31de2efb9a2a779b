#include "interpretation/MatterTreeTexts.h"

#include "platform/Controls.h"

namespace orv {

MatterTreeTexts::MatterTreeTexts()
    : Form(QStringLiteral("Form6"))
{
}

} // namespace orv

#include "interpretation/TreeOfLifeTexts.h"

#include "platform/Controls.h"

namespace orv {

TreeOfLifeTexts::TreeOfLifeTexts()
    : Form(QStringLiteral("Form23"))
{
}

} // namespace orv

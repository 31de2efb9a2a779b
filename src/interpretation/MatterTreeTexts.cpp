/*
 * Gives the matter tree's text store its window name and caption.
 */
#include "interpretation/MatterTreeTexts.h"

namespace orv {

MatterTreeTexts::MatterTreeTexts()
    : ChannelTextsWindow(QStringLiteral("Form6"), QStringLiteral("interprétation2"), interpretation::Tree::Matter)
{
}

} // namespace orv

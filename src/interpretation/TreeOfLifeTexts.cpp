/*
 * Gives the tree of life's text store its window name and caption.
 */
#include "interpretation/TreeOfLifeTexts.h"

namespace orv {

TreeOfLifeTexts::TreeOfLifeTexts()
    : ChannelTextsWindow(QStringLiteral("Form23"), QStringLiteral("interprétation1"), interpretation::Tree::Life)
{
}

} // namespace orv

#pragma once

#include "interpretation/core/ChannelTexts.h"

#include <QString>

namespace orv {

// One document request of the interpretation window: gives the roots to the
// tree's hidden channel-text window (loading it on the first request), writes
// the tree's document into the program's folder and asks the desktop to open
// it. The wait cursor covers the request. A failure is told in a French
// message box; a reading that fails writes no document.
void requestInterpretationDocument(interpretation::Tree tree, const QString &nameLine,
                                   const interpretation::ChannelRoots &roots);

} // namespace orv

#pragma once

#include "interpretation/core/ChannelTexts.h"

#include <QString>

namespace orv {

// One document request of the interpretation window: gives the roots to the
// tree's hidden channel-text window (loading it on the first request), writes
// the tree's document into the program's folder and asks the desktop to open
// it, without waiting for the program that shows it. The wait cursor covers
// the request. A failure is told in a French message box; a reading that
// fails writes no document; a document that no program could open is told
// once the desktop's opener has given up, unless the request told that a
// word processor holds it open (the failure is then only logged).
void requestInterpretationDocument(interpretation::Tree tree, const QString &nameLine,
                                   const interpretation::ChannelRoots &roots);

} // namespace orv

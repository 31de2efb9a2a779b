#pragma once

#include "interpretation/core/ChannelTexts.h"

#include <QByteArray>
#include <QString>

namespace orv::interpretation {

// The document's file name in the program's folder: "interprétationv.wri"
// for the tree of life, "interprétationm.wri" for the matter tree.
QString documentFileName(Tree tree);

// The document of one tree, in UTF-8 without a byte-order mark: a header
// with the study's name line, the tree's heading, then each channel's letters
// and text as the store holds them, less any control character but CR, LF
// and TAB, with accented letters composed (and runs of combining marks cut
// by a joiner after every 30, see streamSafe). The first part ends with CR LF
// after channel 10 (tree of life) or 11 (matter tree); the tree of life's
// document ends with CR LF, the matter tree's right after channel 22's text.
// The numéros are never written.
QByteArray interpretationDocument(const ChannelTexts &texts, const QString &nameLine);

} // namespace orv::interpretation

#pragma once

#include "interpretation/core/ChannelBindings.h"

#include <QString>

// The texts of the interpretation databases that come with the program, made
// from a table of the 22 letters: their French names and their traditional
// symbolism, read on the tree of life for the inner life and on the matter
// tree for the concrete life. Every character exists in Windows-1252.

// "Beth - Aleph": the names of the root's two letters, in order.
QString rootLetters(const QString &root);
// The text of one root on one channel of one tree.
QString rootText(orv::interpretation::Tree tree, int channel, const QString &root);

#pragma once

#include "interpretation/core/ChannelBindings.h"

#include <QString>

// The texts of the interpretation databases that come with the program, made
// from the symbolism of the 22 letters, read on the tree of life for the
// inner life and on the matter tree for the concrete life. The channels of a
// tree join different spheres in the two methods, so a text speaks of the
// root's letters, never of the spheres.

// "Beth - Aleph": the names of the root's two letters, in order.
QString rootLetters(const QString &root);
// The text of one root on one channel of one tree. The 22 channels of a tree
// never share a sentence, whatever their roots: a document never says the
// same thing twice, even when all its channels hold the same root.
QString rootText(orv::interpretation::Tree tree, int channel, const QString &root);

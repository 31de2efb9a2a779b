#pragma once

#include "interpretation/core/ChannelBindings.h"

class SetupFile;

// The interpretation databases: "orvandel.mdb" with the tables rv1 to rv22
// (the tree of life's channels) and "orvandelmat.mdb" with rm1 to rm22 (the
// matter tree's). Each table holds one record per channel root, numéros
// being the root's pair key 1..484, lettres the names of its two letters and
// texte the interpretation. A file that exists is left as it is: the user
// may have put texts of their own in it.
bool buildTexts(SetupFile &file, orv::interpretation::Tree tree);

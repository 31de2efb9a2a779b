#include "interpretation/core/ChannelBindings.h"

namespace orv::interpretation {

// Tree, channel, database, table, then the boxes of the hidden channel-text
// window: the input box of the root and the boxes of numéros, lettres, texte.
const std::array<ChannelBinding, 44> ChannelBindings = {{
    {Tree::Life,   1, "orvandel.mdb",    "rv1",   1,  2,  3,  4},
    {Tree::Life,   2, "orvandel.mdb",    "rv2",   5,  6,  7,  8},
    {Tree::Life,   3, "orvandel.mdb",    "rv3",   9, 10, 11, 12},
    {Tree::Life,   4, "orvandel.mdb",    "rv4",  13, 14, 15, 16},
    {Tree::Life,   5, "orvandel.mdb",    "rv5",  17, 18, 19, 20},
    {Tree::Life,   6, "orvandel.mdb",    "rv6",  21, 22, 23, 24},
    {Tree::Life,   7, "orvandel.mdb",    "rv7",  25, 26, 27, 28},
    {Tree::Life,   8, "orvandel.mdb",    "rv8",  29, 30, 31, 32},
    {Tree::Life,   9, "orvandel.mdb",    "rv9",  33, 34, 35, 36},
    {Tree::Life,  10, "orvandel.mdb",    "rv10", 37, 38, 39, 40},
    {Tree::Life,  11, "orvandel.mdb",    "rv11", 41, 42, 43, 44},
    {Tree::Life,  12, "orvandel.mdb",    "rv12", 45, 46, 47, 48},
    {Tree::Life,  13, "orvandel.mdb",    "rv13", 49, 50, 51, 52},
    {Tree::Life,  14, "orvandel.mdb",    "rv14", 53, 54, 55, 56},
    {Tree::Life,  15, "orvandel.mdb",    "rv15", 57, 58, 59, 60},
    {Tree::Life,  16, "orvandel.mdb",    "rv16", 61, 62, 63, 64},
    {Tree::Life,  17, "orvandel.mdb",    "rv17", 65, 66, 67, 68},
    {Tree::Life,  18, "orvandel.mdb",    "rv18", 69, 70, 71, 72},
    {Tree::Life,  19, "orvandel.mdb",    "rv19", 73, 74, 75, 76},
    {Tree::Life,  20, "orvandel.mdb",    "rv20", 77, 78, 79, 80},
    {Tree::Life,  21, "orvandel.mdb",    "rv21", 81, 82, 83, 84},
    {Tree::Life,  22, "orvandel.mdb",    "rv22", 85, 86, 87, 88},
    {Tree::Matter,  1, "orvandelmat.mdb", "rm1",   1,  2,  3,  4},
    {Tree::Matter,  2, "orvandelmat.mdb", "rm2",   5,  6,  7,  8},
    {Tree::Matter,  3, "orvandelmat.mdb", "rm3",   9, 10, 11, 12},
    {Tree::Matter,  4, "orvandelmat.mdb", "rm4",  13, 14, 15, 16},
    {Tree::Matter,  5, "orvandelmat.mdb", "rm5",  17, 18, 19, 20},
    {Tree::Matter,  6, "orvandelmat.mdb", "rm6",  21, 22, 23, 24},
    {Tree::Matter,  7, "orvandelmat.mdb", "rm7",  25, 26, 27, 28},
    {Tree::Matter,  8, "orvandelmat.mdb", "rm8",  29, 30, 31, 32},
    {Tree::Matter,  9, "orvandelmat.mdb", "rm9",  33, 34, 35, 36},
    {Tree::Matter, 10, "orvandelmat.mdb", "rm10", 37, 38, 39, 40},
    {Tree::Matter, 11, "orvandelmat.mdb", "rm11", 41, 42, 43, 44},
    {Tree::Matter, 12, "orvandelmat.mdb", "rm12", 45, 46, 47, 48},
    {Tree::Matter, 13, "orvandelmat.mdb", "rm13", 49, 50, 51, 52},
    {Tree::Matter, 14, "orvandelmat.mdb", "rm14", 53, 54, 55, 56},
    {Tree::Matter, 15, "orvandelmat.mdb", "rm15", 57, 58, 59, 60},
    {Tree::Matter, 16, "orvandelmat.mdb", "rm16", 61, 62, 63, 64},
    {Tree::Matter, 17, "orvandelmat.mdb", "rm17", 65, 66, 67, 68},
    {Tree::Matter, 18, "orvandelmat.mdb", "rm18", 69, 70, 71, 72},
    {Tree::Matter, 19, "orvandelmat.mdb", "rm19", 73, 74, 75, 76},
    {Tree::Matter, 20, "orvandelmat.mdb", "rm20", 77, 78, 79, 80},
    {Tree::Matter, 21, "orvandelmat.mdb", "rm21", 81, 82, 83, 84},
    {Tree::Matter, 22, "orvandelmat.mdb", "rm22", 85, 86, 87, 88},
}};

const ChannelBinding &channelBinding(Tree tree, int channel)
{
    return ChannelBindings.at((tree == Tree::Life ? 0 : 22) + channel - 1);
}

} // namespace orv::interpretation

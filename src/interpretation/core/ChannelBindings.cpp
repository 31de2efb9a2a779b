/*
 * Maps each channel of each tree to the database file and table that hold its interpretation
 * records. Tree-of-life channel N reads table rvN of orvandel.mdb, and matter channel N reads
 * table rmN of orvandelmat.mdb. channelBinding finds a row by position alone and never compares
 * the tree and channel fields. The table must therefore keep the 22 tree-of-life rows first, in
 * channel order, then the 22 matter rows. A row moved or dropped would silently give another
 * channel's table.
 */
#include "interpretation/core/ChannelBindings.h"

namespace orv::interpretation {

// Tree, channel, database, table.
const std::array<ChannelBinding, 44> ChannelBindings = {{
    {Tree::Life,   1, "orvandel.mdb",    "rv1"},
    {Tree::Life,   2, "orvandel.mdb",    "rv2"},
    {Tree::Life,   3, "orvandel.mdb",    "rv3"},
    {Tree::Life,   4, "orvandel.mdb",    "rv4"},
    {Tree::Life,   5, "orvandel.mdb",    "rv5"},
    {Tree::Life,   6, "orvandel.mdb",    "rv6"},
    {Tree::Life,   7, "orvandel.mdb",    "rv7"},
    {Tree::Life,   8, "orvandel.mdb",    "rv8"},
    {Tree::Life,   9, "orvandel.mdb",    "rv9"},
    {Tree::Life,  10, "orvandel.mdb",    "rv10"},
    {Tree::Life,  11, "orvandel.mdb",    "rv11"},
    {Tree::Life,  12, "orvandel.mdb",    "rv12"},
    {Tree::Life,  13, "orvandel.mdb",    "rv13"},
    {Tree::Life,  14, "orvandel.mdb",    "rv14"},
    {Tree::Life,  15, "orvandel.mdb",    "rv15"},
    {Tree::Life,  16, "orvandel.mdb",    "rv16"},
    {Tree::Life,  17, "orvandel.mdb",    "rv17"},
    {Tree::Life,  18, "orvandel.mdb",    "rv18"},
    {Tree::Life,  19, "orvandel.mdb",    "rv19"},
    {Tree::Life,  20, "orvandel.mdb",    "rv20"},
    {Tree::Life,  21, "orvandel.mdb",    "rv21"},
    {Tree::Life,  22, "orvandel.mdb",    "rv22"},
    {Tree::Matter,  1, "orvandelmat.mdb", "rm1"},
    {Tree::Matter,  2, "orvandelmat.mdb", "rm2"},
    {Tree::Matter,  3, "orvandelmat.mdb", "rm3"},
    {Tree::Matter,  4, "orvandelmat.mdb", "rm4"},
    {Tree::Matter,  5, "orvandelmat.mdb", "rm5"},
    {Tree::Matter,  6, "orvandelmat.mdb", "rm6"},
    {Tree::Matter,  7, "orvandelmat.mdb", "rm7"},
    {Tree::Matter,  8, "orvandelmat.mdb", "rm8"},
    {Tree::Matter,  9, "orvandelmat.mdb", "rm9"},
    {Tree::Matter, 10, "orvandelmat.mdb", "rm10"},
    {Tree::Matter, 11, "orvandelmat.mdb", "rm11"},
    {Tree::Matter, 12, "orvandelmat.mdb", "rm12"},
    {Tree::Matter, 13, "orvandelmat.mdb", "rm13"},
    {Tree::Matter, 14, "orvandelmat.mdb", "rm14"},
    {Tree::Matter, 15, "orvandelmat.mdb", "rm15"},
    {Tree::Matter, 16, "orvandelmat.mdb", "rm16"},
    {Tree::Matter, 17, "orvandelmat.mdb", "rm17"},
    {Tree::Matter, 18, "orvandelmat.mdb", "rm18"},
    {Tree::Matter, 19, "orvandelmat.mdb", "rm19"},
    {Tree::Matter, 20, "orvandelmat.mdb", "rm20"},
    {Tree::Matter, 21, "orvandelmat.mdb", "rm21"},
    {Tree::Matter, 22, "orvandelmat.mdb", "rm22"},
}};

// Channel must be 1 to 22. Life with channel 0 gives index -1, which at() sees as a huge index and
// rejects with std::out_of_range. Life with channel 23 lands on the matter tree's first row
// without error.
const ChannelBinding &channelBinding(Tree tree, int channel)
{
    // For example, Matter and channel 5 give 22 + 5 - 1 = 26, the row whose table is rm5.
    return ChannelBindings.at((tree == Tree::Life ? 0 : 22) + channel - 1);
}

} // namespace orv::interpretation

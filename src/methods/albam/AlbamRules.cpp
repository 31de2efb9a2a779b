/*
 * Holds ALBAM's multiplier tables and channel table, and reduces one number against a multiplier
 * table, sphere by sphere.
 */
#include "methods/albam/AlbamRules.h"

namespace orv::albam {

const std::array<int, 11> SphereMultipliers = {620, 67, 73, 253, 72, 1091, 15, 148, 80, 284, 474};
const std::array<int, 11> MatterMultipliers = {429, 413, 572, 181, 164, 385, 210, 110, 444, 284, 85};

const study::ChannelTable AlbamChannelTable = {{
    {3, 1, 0}, {6, 1, 11}, {2, 1, 0}, {11, 3, 0}, {2, 3, 0}, {11, 2, 0}, {5, 11, 0}, {5, 3, 0},
    {4, 2, 0}, {4, 5, 0}, {4, 11, 0}, {8, 5, 0}, {6, 5, 0}, {7, 4, 0}, {6, 4, 0}, {7, 8, 0},
    {9, 6, 0}, {8, 6, 0}, {7, 6, 0}, {9, 8, 0}, {9, 7, 0}, {10, 9, 0},
}};

bool reduceTree(double n, const std::array<int, 11> &multipliers, TreeReductions *out)
{
    // Work goes into a local copy, so out changes only when all eleven products reduce; on the
    // first failure it is left untouched.
    TreeReductions result;
    for (int k = 0; k < 11; ++k) {
        Reduction &r = result[k];
        r.product = n * multipliers[k];
        qint32 quotient = 0;
        if (!study::reduceTo22(r.product, &r.value, &quotient))
            return false;
        r.quotient = quotient;
    }
    *out = result;
    return true;
}

} // namespace orv::albam

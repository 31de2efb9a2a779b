/*
 * Holds the modern method's 22 channel pairs and finds the neighbours of a sphere by scanning
 * every pair.
 */
#include "methods/modern/ModernChannelTable.h"

#include <algorithm>

namespace orv::modern {

const study::ChannelTable ModernChannelTable = {{
    {3, 1}, {2, 3}, {2, 1}, {5, 3}, {4, 5}, {4, 2}, {6, 4}, {6, 1}, {6, 3}, {6, 2}, {6, 5},
    {8, 6}, {8, 5}, {7, 8}, {7, 4}, {7, 6}, {9, 7}, {9, 6}, {9, 8}, {10, 9}, {10, 8}, {10, 7},
}};

QList<int> neighbourSpheres(int k)
{
    QList<int> result;
    // Sphere 6 appears in eight pairs, so neighbourSpheres(6) gives 1, 2, 3, 4, 5, 7, 8, 9.
    for (const study::Channel &c : ModernChannelTable) {
        if (c.first == k)
            result.append(c.second);
        else if (c.second == k)
            result.append(c.first);
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace orv::modern

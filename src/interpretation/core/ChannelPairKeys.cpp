#include "interpretation/core/ChannelPairKeys.h"

#include "methods/shared/StudyRules.h"

#include <array>

namespace orv::interpretation {

namespace {

// Keys fall into 22 groups of 22 by the second letter: the other 21 first
// letters in letter order, then the doubled root. The group of "a" alone
// departs from that order and begins "b a", "d a", "g a".
int keyOfValues(int x, int y)
{
    if (y == 1 && x == 4)
        return 2;
    if (y == 1 && x == 3)
        return 3;
    if (x == y)
        return 22 * y;
    return 22 * (y - 1) + (x < y ? x : x - 1);
}

const std::array<QString, PairKeyCount> &pairTable()
{
    static const std::array<QString, PairKeyCount> table = [] {
        std::array<QString, PairKeyCount> t;
        for (int x = 1; x <= 22; ++x) {
            for (int y = 1; y <= 22; ++y)
                t[keyOfValues(x, y) - 1] = study::keyForValue(x) + QLatin1Char(' ') + study::keyForValue(y);
        }
        return t;
    }();
    return table;
}

} // namespace

int channelPairKey(const QString &root)
{
    if (root.size() != 3 || root.at(1) != QLatin1Char(' '))
        return 0;
    const int x = study::valueOfKey(root.left(1));
    const int y = study::valueOfKey(root.right(1));
    return x && y ? keyOfValues(x, y) : 0;
}

QString channelPair(int key)
{
    return key >= 1 && key <= PairKeyCount ? pairTable()[key - 1] : QString();
}

} // namespace orv::interpretation

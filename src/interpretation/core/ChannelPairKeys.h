#pragma once

#include <QString>

// The key of a channel root's record in every channel table of both
// interpretation databases.
namespace orv::interpretation {

constexpr int PairKeyCount = 484;

// The key 1..484 of a root made of two key letters and one blank ("b a" 1,
// "d a" 2, "g a" 3, ... "t t" 484); 0 for any other text. The comparison is
// exact: no trimming, no case folding.
int channelPairKey(const QString &root);

// The root whose key is key ("b a" for 1); empty outside 1..484.
QString channelPair(int key);

} // namespace orv::interpretation

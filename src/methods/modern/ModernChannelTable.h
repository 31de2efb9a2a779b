#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace orv::modern {

// One channel of the modern trees: the sphere numbers (1..10) that it joins,
// in the order of its root (the letter of `first`, a blank, the letter of `second`).
struct Channel {
    int first;
    int second;
};

// The 22 channels of the modern method, channel N at index N - 1. The same
// pairs serve the tree of life (sphere letters) and the matter tree (node letters).
extern const std::array<Channel, 22> ModernChannelTable;

// The 22 roots of one tree from its ten letters (letters[0] is sphere or node 1).
// Letters are copied as they stand: an empty letter leaves an empty side.
QStringList modernChannelRoots(const QStringList &letters);

// The spheres that share a channel with sphere k (1..10), in ascending order.
QList<int> neighbourSpheres(int k);

} // namespace orv::modern

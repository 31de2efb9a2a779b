#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The ALBAM method's own tables and computations: multipliers of the spheres
// and of the matter-tree nodes, the channel table, the date number and the
// letter values of a whole tree.
namespace orv::albam {

// Multiplier of sphere k (tree of life) and of node k (matter tree), k = 1..11.
extern const std::array<int, 11> SphereMultipliers;
extern const std::array<int, 11> MatterMultipliers;

// Channel N (1..22) joins sphere a to sphere b; the same pairs serve both
// trees. A channel drawn through a third box names it in `via` (0: straight).
struct Channel {
    int a;
    int b;
    int via;
};
extern const std::array<Channel, 22> AlbamChannelTable;

// The 22 roots of one tree from its eleven letters (letters[0] is sphere or
// node 1). Letters are copied as they stand: an empty letter leaves an empty side.
QStringList albamChannelRoots(const QStringList &letters);

// The reduction of one sphere or node, step by step, as the hidden work boxes
// show it: the product, the whole quotient by 22, and the value.
struct Reduction {
    double product = 0;
    int quotient = 0;
    double value = 0;
};
using TreeReductions = std::array<Reduction, 11>;

// Reduces n times each multiplier; false when a rounded product does not fit
// a signed 32-bit number (the whole tree is then left unfinished).
bool reduceTree(double n, const std::array<int, 11> &multipliers, TreeReductions *out);

} // namespace orv::albam

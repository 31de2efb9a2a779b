#pragma once

#include "methods/shared/StudyRules.h"

#include <array>

// The ALBAM method's own tables and computations: multipliers of the spheres
// and of the matter-tree nodes, the channel table, the date number and the
// letter values of a whole tree.
namespace orv::albam {

// Multiplier of sphere k (tree of life) and of node k (matter tree), k = 1..11.
extern const std::array<int, 11> SphereMultipliers;
extern const std::array<int, 11> MatterMultipliers;

// Channel N (1..22) at index N - 1; the same pairs serve both trees. Channel
// 2 (tifereth to keter) is drawn through daath, which stands between them.
extern const study::ChannelTable AlbamChannelTable;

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

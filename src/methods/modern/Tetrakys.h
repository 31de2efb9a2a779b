#pragma once

#include <QtGlobal>

#include <array>

namespace orv::modern {

// The ten cells of the tetrakys, t1..t10 at index 0..9: the base row t1 t2 t3 t4,
// above it t5 t6 t7, then t8 t9, and t10 at the apex.
using TetrakysCells = std::array<qint64, 10>;

// One reduction of a tetrakys sum: above 10 take 9 off, then 10 becomes 1.
// Applied once, not repeated: 19 gives 1, 20 gives 11.
qint64 tetrakysReduce(qint64 v);

// The cells laid from an incarnation number: thousands (every digit above the
// hundreds), hundreds, tens and units as the base, each upper cell the reduced
// sum of the two cells below it. N = 12345 gives 12, 3, 4, 5 | 6, 7, 9 | 4, 7 | 2.
TetrakysCells layTetrakys(qint64 incarnation);

// The cell that sphere (and matter-tree node) k of 1..10 stands on, 1..10.
int ownCell(int k);

// Sphere value: 10 x the neighbour cells + w x the own cell, w being the number
// of the sphere's channels; matter-tree value: the neighbour cells + 10 x w x the own cell.
qint64 sphereValue(const TetrakysCells &cells, int k);
qint64 matterValue(const TetrakysCells &cells, int k);

} // namespace orv::modern

/*
 * Lays an incarnation number out as a ten-cell tetrakys and scores each sphere from it. The helper
 * weigh sums the cells of the sphere's channel neighbours, counts them, and reads the sphere's own
 * cell. The two value functions then mix these with different factors of 10.
 */
#include "methods/modern/Tetrakys.h"

#include "methods/modern/ModernChannelTable.h"

namespace orv::modern {

namespace {
// The cell of each sphere: keter stands at the apex, malkouth in the base row.
constexpr std::array<int, 10> OwnCells = {10, 8, 9, 5, 7, 6, 1, 4, 3, 2};

qint64 cell(const TetrakysCells &cells, int n)
{
    return cells[size_t(n - 1)];
}

struct Weighing {
    qint64 neighbours = 0;
    qint64 own = 0;
    int weight = 0;
};

Weighing weigh(const TetrakysCells &cells, int k)
{
    Weighing w;
    for (int other : neighbourSpheres(k)) {
        w.neighbours += cell(cells, ownCell(other));
        ++w.weight;
    }
    w.own = cell(cells, ownCell(k));
    return w;
}
} // namespace

qint64 tetrakysReduce(qint64 v)
{
    if (v > 10)
        v -= 9;
    if (v == 10)
        v = 1;
    return v;
}

TetrakysCells layTetrakys(qint64 n)
{
    TetrakysCells t{};
    t[0] = n / 1000;
    t[1] = (n - 1000 * t[0]) / 100;
    t[2] = (n - 1000 * t[0] - 100 * t[1]) / 10;
    t[3] = n - 1000 * t[0] - 100 * t[1] - 10 * t[2];
    t[4] = tetrakysReduce(t[0] + t[1]);
    t[5] = tetrakysReduce(t[1] + t[2]);
    t[6] = tetrakysReduce(t[2] + t[3]);
    t[7] = tetrakysReduce(t[4] + t[5]);
    t[8] = tetrakysReduce(t[5] + t[6]);
    t[9] = tetrakysReduce(t[7] + t[8]);
    return t;
}

int ownCell(int k)
{
    // std::array::at throws for a k outside 1..10.
    return OwnCells.at(size_t(k - 1));
}

qint64 sphereValue(const TetrakysCells &cells, int k)
{
    const Weighing w = weigh(cells, k);
    // For N = 12345 and sphere 1, the neighbours 2, 3 and 6 stand on cells 8, 9 and 6, whose
    // values are 4 + 7 + 7 = 18. The own cell 10 holds 2 and the weight is 3. That gives 180 + 6 =
    // 186 here, and 18 + 60 = 78 for matterValue.
    return 10 * w.neighbours + w.weight * w.own;
}

qint64 matterValue(const TetrakysCells &cells, int k)
{
    const Weighing w = weigh(cells, k);
    return w.neighbours + 10 * w.weight * w.own;
}

} // namespace orv::modern

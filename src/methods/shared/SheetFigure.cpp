#include "methods/shared/SheetFigure.h"

namespace orv::study {

const std::array<SheetPoint, 11> SphereCentres = {{
    {3120, 3100}, {1990, 3525}, {4250, 3525}, {1990, 4375}, {4250, 4375}, {3120, 4800},
    {1990, 5225}, {4250, 5225}, {3120, 5650}, {3120, 6500}, {3120, 3950},
}};

const LineRun PageRules = {{
    {5960, 7900, 5960, 14000}, // divides the root table into its two halves
    {4460, 2600, 7460, 2600},  // the bar over the space between the trees
    {5960, 2600, 5960, 6600},  // hangs from its middle, between the trees
}, false};

const LineRun Verticals = {{
    {1990, 3825, 1990, 4075}, {1990, 4675, 1990, 4925}, {4250, 3825, 4250, 4075}, {4250, 4675, 4250, 4925},
}, true};

const LineRun Horizontals = {{{2290, 3525, 3950, 3525}, {2290, 4375, 3950, 4375}, {2290, 5225, 3950, 5225}}, true};

const LineRun LowerDiagonals = {{
    step(2273, 5140, 538, -260), step(2273, 5310, 538, 260), step(3967, 5140, -538, -260),
    step(3967, 5310, -538, 260),
}, true};

} // namespace orv::study

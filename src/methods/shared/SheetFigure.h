#pragma once

#include <QString>

#include <array>
#include <vector>

// The figure of a method's trees on the printed study sheet. Positions are in
// twips from the top-left corner of the page's printable area, x to the
// right, y downwards; they are the tree of life's, which the sheet repeats for
// the matter tree further right.
namespace orv::study {

struct SheetPoint {
    double x;
    double y;
};

// Centre of the circle of sphere k (index k - 1). The eleventh, daath, only
// the ALBAM tree has.
extern const std::array<SheetPoint, 11> SphereCentres;
constexpr double CircleRadius = 300;

// A straight line of the figure. The diagonals are laid out as a first point
// and a step, the rest as two points.
struct Segment {
    double x1;
    double y1;
    double x2;
    double y2;
};
constexpr Segment step(double x, double y, double dx, double dy) { return {x, y, x + dx, y + dy}; }

// A run of lines drawn together: a run of tree-of-life segments is followed
// at once by its copy on the matter tree; the page rules stand alone.
struct LineRun {
    std::vector<Segment> segments;
    bool bothTrees;
};

// The runs that both methods' figures draw.
extern const LineRun PageRules;     // the root table's divider, the bar between the trees
extern const LineRun Verticals;     // the side pillars
extern const LineRun Horizontals;   // across the tree, row by row
extern const LineRun LowerDiagonals;

// The birth line after "né(e) le :": the date alone, or the date, the time and the place.
enum class DateLine { Date, DateTimeAndPlace };

struct SheetFigure {
    QString title;                            // the line at the top of the sheet
    DateLine dateLine = DateLine::Date;
    std::vector<std::vector<int>> circleRows; // spheres row by row from the top, left to right
    std::vector<LineRun> lines;               // in drawing order
};

} // namespace orv::study

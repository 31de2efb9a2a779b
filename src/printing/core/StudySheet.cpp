/*
 * Lays out the printed study sheet as a flat list of items in twips: circles and lines for both
 * trees, the header texts, headings, each sphere's letter, and the root table of channel labels
 * and roots. Builder appends items in call order and clears its flag when a text position does not
 * fit a float. buildSheet copies the list out only when every position fitted. The matter tree
 * repeats the tree of life's centres moved right by MatterShift. Text widths and heights come from
 * the caller's measure, so letters and headings are placed by it.
 */
#include "printing/core/StudySheet.h"

#include <cmath>

namespace orv::printing {

namespace {

// The matter tree is the tree of life's figure moved right by this much.
constexpr double MatterShift = 5670;

// Faces are named in lower case, the names paintSheet looks up through the program's font
// substitutions.
const QString Freehand = QStringLiteral("freehand471 bt");
const QString Times = QStringLiteral("times new roman");
const QString Olva = QStringLiteral("olva");

using study::LineRun;
using study::Segment;
using study::SheetPoint;
using study::SphereCentres;

// Root table: label and root columns of the four columns (tree-of-life
// channels 1..11 and 12..22, then the matter tree's).
constexpr std::array<double, 4> LabelX = {1200, 3450, 6500, 8750};
constexpr std::array<double, 4> RootX = {2300, 4550, 7600, 9850};
constexpr double LabelTop = 7950;
constexpr double RootTop = 7780;
// Row r sits RowHeight lower per row; the eleventh label row is at 7950 + 600 × 10 = 13950.
constexpr double RowHeight = 600;

// Positions go to the printer as single-precision numbers; one that does not
// fit (or is not a number at all) makes the sheet fail.
double single(double v, bool *ok)
{
    const float f = float(v);
    // A double beyond float's range turns to infinity and NaN stays NaN, so this catches both. The
    // flag is only ever cleared, so one bad position fails the whole sheet.
    if (!std::isfinite(f))
        *ok = false;
    return double(f);
}

// Only text positions go through single; circles and lines are appended as given.
class Builder {
public:
    Builder(const TextMeasure &measure, Sheet *out) : m_measure(measure), m_out(out) {}

    void circle(double x, double y)
    {
        SheetItem item;
        item.kind = SheetItem::Circle;
        item.x = x;
        item.y = y;
        item.radius = study::CircleRadius;
        m_out->append(item);
    }

    // The shift moves x alone, so a segment copied onto the matter tree keeps its heights.
    void line(const Segment &s, double shift)
    {
        SheetItem item;
        item.kind = SheetItem::Line;
        item.x = s.x1 + shift;
        item.y = s.y1;
        item.x2 = s.x2 + shift;
        item.y2 = s.y2;
        m_out->append(item);
    }

    void text(double x, double y, const QString &face, double points, const QString &text)
    {
        SheetItem item;
        item.kind = SheetItem::Text;
        item.x = single(x, &m_ok);
        item.y = single(y, &m_ok);
        item.face = face;
        item.points = points;
        item.text = text;
        m_out->append(item);
    }

    // A heading over column c: two thirds of its width left of c, not half.
    void heading(double c, double y, const QString &text)
    {
        // For example, a heading 1500 twips wide starts 1000 twips left of c.
        this->text(c - m_measure(text).width() / 1.5, y, Freehand, 12, text);
    }

    // A letter in its circle; wholeWidth puts it a whole width left of the
    // column instead of half a width (matter-tree nodes 1 and 2).
    void letter(const SheetPoint &centre, const QString &letter, bool wholeWidth)
    {
        const QSizeF size = m_measure(letter);
        // For example, a letter 300 wide and 400 high at centre (2000, 3000) starts at x 1750
        // (1600 with wholeWidth) and y 2400, its top-left cell corner.
        const double left = centre.x - 100 - (wholeWidth ? size.width() : size.width() / 2);
        text(left, centre.y - 1.5 * size.height(), Olva, 20, letter);
    }

    bool ok() const { return m_ok; }

private:
    const TextMeasure &m_measure;
    Sheet *m_out;
    bool m_ok = true;
};

// Gives "day / month / year". The DateTimeAndPlace form adds, for hour "9" and minutes "05", " à
// 9h05min à " and then the place.
QString dateLine(study::DateLine form, const study::StudyTexts &t)
{
    const QString slash = QStringLiteral(" / ");
    QString line = t.day + slash + t.month + slash + t.year;
    if (form == study::DateLine::DateTimeAndPlace) {
        line += QStringLiteral(" à ") + t.hour + QStringLiteral("h") + t.minutes + QStringLiteral("min à ")
                + t.place;
    }
    return line;
}

} // namespace

// Every field is compared, including those the item's kind leaves unused.
bool SheetItem::operator==(const SheetItem &o) const
{
    return kind == o.kind && x == o.x && y == o.y && x2 == o.x2 && y2 == o.y2 && radius == o.radius
           && face == o.face && points == o.points && text == o.text;
}

QString channelLabel(int channel)
{
    // The number is right-aligned in two places: 3 gives "Canal  3 :", 12 gives "Canal 12 :".
    return QStringLiteral("Canal %1 :").arg(channel, 2);
}

QString printJobName(const study::StudyTexts &texts)
{
    const QString program = QStringLiteral("ORVANDEL");
    const QString name = study::studyNameLine(texts.firstName, texts.familyName);
    // A name line that is blank once trimmed leaves the job named "ORVANDEL" alone.
    return name.trimmed().isEmpty() ? program : program + QStringLiteral(" - ") + name;
}

QString describe(const SheetItem &item)
{
    const auto n = [](double v) { return QString::number(v, 'g', 10); };
    switch (item.kind) {
    case SheetItem::Circle:
        return QStringLiteral("circle (%1, %2) r %3").arg(n(item.x), n(item.y), n(item.radius));
    case SheetItem::Line:
        return QStringLiteral("line (%1, %2) to (%3, %4)").arg(n(item.x), n(item.y), n(item.x2), n(item.y2));
    case SheetItem::Text:
        // Text breaks out to the shared return after the switch.
        break;
    }
    return QStringLiteral("text (%1, %2) %3 %4 \"%5\"").arg(n(item.x), n(item.y), item.face, n(item.points), item.text);
}

bool buildSheet(const study::Method &method, const study::StudyTexts &texts, const TextMeasure &measure,
                Sheet *sheet)
{
    const study::SheetFigure &figure = method.sheet;
    // Letters are numbered from 1. value returns empty text past the list's end, so a missing
    // letter prints as empty text.
    const auto lifeLetter = [&](int k) { return texts.lifeLetters.value(k - 1); };
    const auto matterLetter = [&](int k) { return texts.matterLetters.value(k - 1); };

    Sheet out;
    Builder b(measure, &out);

    for (const std::vector<int> &row : figure.circleRows) {
        // Each row's circles are placed on the tree of life, then on the matter tree, before the
        // next row.
        for (double shift : {0.0, MatterShift}) {
            for (int k : row)
                b.circle(SphereCentres[size_t(k - 1)].x + shift, SphereCentres[size_t(k - 1)].y);
        }
    }

    for (const LineRun &run : figure.lines) {
        for (const Segment &s : run.segments)
            b.line(s, 0);
        // Runs without bothTrees appear on the tree of life alone.
        if (run.bothTrees) {
            for (const Segment &s : run.segments)
                b.line(s, MatterShift);
        }
    }

    b.text(1700, 400, Freehand, 16, figure.title);
    b.text(2000, 1000, Times, 12, QStringLiteral("Étude de :"));
    b.text(3400, 950, Freehand, 14, study::studyNameLine(texts.firstName, texts.familyName));
    b.text(2000, 1400, Times, 12, QStringLiteral("né(e) le :"));
    b.text(3600, 1350, Freehand, 14, dateLine(figure.dateLine, texts));

    b.heading(SphereCentres[0].x, 2250, QStringLiteral("ARBRE DE VIE"));
    b.heading(SphereCentres[0].x + MatterShift, 2250, QStringLiteral("ARBRE MAT"));

    for (int k = 1; k <= method.letterCount; ++k)
        b.letter(SphereCentres[size_t(k - 1)], lifeLetter(k), false);
    for (int k = 1; k <= method.letterCount; ++k) {
        const SheetPoint c = SphereCentres[size_t(k - 1)];
        b.letter({c.x + MatterShift, c.y}, matterLetter(k), k <= 2);
    }

    b.heading(5960, 7150, QStringLiteral("RACINES"));

    // Row r holds channel r in the first column of each half and r + 11 in the second.
    for (int r = 1; r <= 11; ++r) {
        // Columns 0 and 2 label channel r, columns 1 and 3 channel r + 11; for example, row 4
        // gives channels 4, 15, 4 and 15.
        for (int column = 0; column < 4; ++column)
            b.text(LabelX[size_t(column)], LabelTop + RowHeight * (r - 1), Times, 12,
                   channelLabel(r + (column % 2) * 11));
    }
    const QStringList life = study::channelRoots(method.channels, texts.lifeLetters);
    const QStringList matter = study::channelRoots(method.channels, texts.matterLetters);
    for (int r = 1; r <= 11; ++r) {
        for (int column = 0; column < 4; ++column) {
            const QStringList &roots = column < 2 ? life : matter;
            // An index past the end of the roots list gives empty text.
            b.text(RootX[size_t(column)], RootTop + RowHeight * (r - 1), Olva, 20,
                   roots.value(r - 1 + (column % 2) * 11));
        }
    }

    // On failure, *sheet is left as the caller passed it.
    if (!b.ok())
        return false;
    *sheet = out;
    return true;
}

} // namespace orv::printing

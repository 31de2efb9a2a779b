#include "methods/modern/ModernMethod.h"

#include "methods/modern/ModernChannelTable.h"

namespace orv::modern {

namespace {

using study::step;

study::StudyRecord record()
{
    // Names, date, time and place, as typed or chosen.
    const QVector<study::RecordColumn> entries = study::personColumns() + QVector<study::RecordColumn>{
        {QStringLiteral("heure de naissance"), QStringLiteral("txtheur")},
        {QStringLiteral("minutes"), QStringLiteral("txtmin")},
        {QStringLiteral("lieu de naissance"), QStringLiteral("txtlieu")},
    };
    // The part numbers and the incarnation number. The year's part number has
    // no column of its own: it is the year, which the list copies into its box too.
    const QVector<study::RecordColumn> numbersBeforeYear = {
        {QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
        {QStringLiteral("nombrejour"), QStringLiteral("txtnumjour")},
        {QStringLiteral("nombremois"), QStringLiteral("txtnummois")},
    };
    const QVector<study::RecordColumn> numbersAfterYear = {
        {QStringLiteral("nombreheure"), QStringLiteral("txtnumheur")},
        {QStringLiteral("nombrelieu"), QStringLiteral("txtnumlieu")},
        {QStringLiteral("nombreincarnation"), QStringLiteral("txtnumincarn")},
    };

    study::StudyRecord r;
    r.database = QStringLiteral("mirasol3.mdb");
    r.table = QStringLiteral("études");
    r.columns = entries + numbersBeforeYear + numbersAfterYear + study::letterColumns(10);
    // One person, one birth date, time and place.
    r.key = study::columnNames(entries);
    r.listColumns = entries + numbersBeforeYear;
    r.listColumns.append({QStringLiteral("année de naissance"), QStringLiteral("txtnuman")});
    r.listColumns += numbersAfterYear + study::letterColumns(10);
    return r;
}

// The modern tree has no daath: one centre line from keter to tifereth, and
// the long diagonals to tifereth and to malkouth come after the page rules.
study::SheetFigure sheet()
{
    study::SheetFigure f;
    f.title = QStringLiteral("ARQUELINE - Méthode moderne ");
    f.dateLine = study::DateLine::DateTimeAndPlace;
    f.circleRows = {{1}, {2, 3}, {4, 5}, {6}, {7, 8}, {9}, {10}};
    f.lines = {
        {{step(2273, 3440, 538, -260), step(3967, 3440, -538, -260)}, true},
        {{step(2273, 4460, 538, 260), step(3967, 4460, -538, 260)}, true},
        study::LowerDiagonals,
        study::Verticals,
        {{{3120, 3400, 3120, 4500}, {3120, 5100, 3120, 5350}, {3120, 5950, 3120, 6200}}, true},
        study::Horizontals,
        study::PageRules,
        {{{2190, 3725, 2920, 4600}, {4050, 3725, 3320, 4600}}, true},
        {{{2190, 5450, 2920, 6275}, {4050, 5450, 3320, 6275}}, true},
    };
    return f;
}

} // namespace

const study::Method &method()
{
    // Letters of each tree, channels, study record, sheet, help file.
    static const study::Method modern = {10, ModernChannelTable, record(), sheet(), QStringLiteral("mirasol3.hlp")};
    return modern;
}

} // namespace orv::modern

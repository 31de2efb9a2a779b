/*
 * Builds the ALBAM method's description once: its study record and its sheet figure. The record
 * names the database, the table, the stored columns, the key and the columns shown in the list.
 * The sheet figure gives the title, the rows of circles and the groups of lines. method() joins
 * both with the channel table and the help file into one static Method.
 */
#include "methods/albam/AlbamMethod.h"

#include "methods/albam/AlbamRules.h"

namespace orv::albam {

namespace {

using study::step;

study::StudyRecord record()
{
    const QVector<study::RecordColumn> numbers = {
        {QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
        {QStringLiteral("nombredate"), QStringLiteral("txtnumdat")},
    };
    const study::RecordColumn incarnation = {QStringLiteral("nombre incarnation"), QStringLiteral("txtnumincarn")};

    study::StudyRecord r;
    r.database = QStringLiteral("mirasol.mdb");
    r.table = QStringLiteral("études");
    // Stored order: the person columns, the two numbers, the letter columns of eleven letters,
    // then the incarnation number last.
    r.columns = study::personColumns() + numbers + study::letterColumns(11);
    r.columns.append(incarnation);
    // One person, one birth date.
    r.key = study::columnNames(study::personColumns());
    // The list names the first two columns in capitals.
    r.listColumns = {
        {QStringLiteral("NomFamille"), QStringLiteral("txtnom")},
        {QStringLiteral("Prénom"), QStringLiteral("txtprénom(0)")},
    };
    // mid(2) skips the two person columns already listed under capitalised names; the list shows
    // the incarnation number before the letters, unlike the stored order.
    r.listColumns += study::personColumns().mid(2) + numbers;
    r.listColumns.append(incarnation);
    r.listColumns += study::letterColumns(11);
    return r;
}

// The ALBAM tree draws channel 2 (tifereth to keter) as two centre segments
// through daath.
study::SheetFigure sheet()
{
    study::SheetFigure f;
    f.title = QStringLiteral("ARQUELINE - Méthode ALBAM ");
    f.dateLine = study::DateLine::Date;
    // Eight rows of circles, from top to bottom; circle 11 stands alone between rows {2, 3} and
    // {4, 5}.
    f.circleRows = {{1}, {2, 3}, {11}, {4, 5}, {6}, {7, 8}, {9}, {10}};
    f.lines = {
        {{step(2273, 3440, 538, -260), step(2273, 3610, 538, 260), step(3967, 3440, -538, -260),
          step(3967, 3610, -538, 260)}, true},
        {{step(2273, 4290, 538, -260), step(2273, 4460, 538, 260), step(3967, 4290, -538, -260),
          step(3967, 4460, -538, 260)}, true},
        study::LowerDiagonals,
        study::Verticals,
        {{{3120, 3400, 3120, 3650}, {3120, 4250, 3120, 4500}, {3120, 5100, 3120, 5350}, {3120, 5950, 3120, 6200}},
         true},
        study::Horizontals,
        study::PageRules,
    };
    return f;
}

} // namespace

const study::Method &method()
{
    // Letters of each tree, channels, study record, sheet, help file.
    static const study::Method albam = {11, AlbamChannelTable, record(), sheet(), QStringLiteral("mirasol.hlp")};
    return albam;
}

} // namespace orv::albam

/*
 * Defines the thirty columns of a saved ALBAM study and stores one row through the shared
 * saveStudyRow, with its values in that column order.
 */
#include "methods/albam/AlbamStudyRecord.h"

#include "methods/shared/StudyRules.h"

namespace orv::albam {

const QVector<RecordColumn> &albamRecordColumns()
{
    // Built once by the lambda on first call, then reused.
    static const QVector<RecordColumn> columns = [] {
        QVector<RecordColumn> c = {
            {QStringLiteral("nomfamille"), QStringLiteral("txtnom")},
            {QStringLiteral("prénom"), QStringLiteral("txtprénom(0)")},
            {QStringLiteral("jour de naissance"), QStringLiteral("txtjour")},
            {QStringLiteral("mois de naissance"), QStringLiteral("txtmois")},
            {QStringLiteral("année de naissance"), QStringLiteral("txtan")},
            {QStringLiteral("nombrenom"), QStringLiteral("txtnumnom")},
            {QStringLiteral("nombredate"), QStringLiteral("txtnumdat")},
        };
        // Sphere k's column takes its text from box "txtorv" plus k, so k = 3 gives "txtorv3".
        for (int k = 1; k <= 11; ++k)
            c.append({study::sphereName(k), QStringLiteral("txtorv%1").arg(k)});
        for (int k = 1; k <= 11; ++k)
            c.append({study::matterNodeName(k), QStringLiteral("txtmat%1").arg(k)});
        // The count is 7 + 11 + 11 + 1 = 30, which puts the incarnation number last, at index 29.
        c.append({QStringLiteral("nombre incarnation"), QStringLiteral("txtnumincarn")});
        return c;
    }();
    return columns;
}

db::Error saveAlbamStudy(const QStringList &values)
{
    // Values are matched to columns by position, so their order must follow albamRecordColumns().
    return study::saveStudyRow(StudyDatabase, StudyTable, albamRecordColumns(), values);
}

} // namespace orv::albam

/*
 * Builds the column lists that both methods share and stores a study row. personColumns and
 * letterColumns give pairs of column and box, and columnNames strips these down to names for keys
 * and inserts. saveStudy opens the record's database, inserts one row and closes it again.
 */
#include "methods/shared/StudyRecord.h"

#include "methods/shared/StudyRules.h"

namespace orv::study {

QVector<RecordColumn> personColumns()
{
    return {
        {QStringLiteral("nomfamille"), QStringLiteral("txtnom")},
        {QStringLiteral("prénom"), QStringLiteral("txtprénom(0)")},
        {QStringLiteral("jour de naissance"), QStringLiteral("txtjour")},
        {QStringLiteral("mois de naissance"), QStringLiteral("txtmois")},
        {QStringLiteral("année de naissance"), QStringLiteral("txtan")},
    };
}

LetterBoxes letterBoxes(int count)
{
    LetterBoxes boxes;
    for (int k = 1; k <= count; ++k) {
        boxes.life << QStringLiteral("txtorv%1").arg(k);
        boxes.matter << QStringLiteral("txtmat%1").arg(k);
    }
    return boxes;
}

QVector<RecordColumn> letterColumns(int count)
{
    const LetterBoxes boxes = letterBoxes(count);
    QVector<RecordColumn> columns;
    for (int k = 1; k <= count; ++k)
        columns.append({sphereName(k), boxes.life[k - 1]});
    for (int k = 1; k <= count; ++k)
        columns.append({matterNodeName(k), boxes.matter[k - 1]});
    return columns;
}

QStringList columnNames(const QVector<RecordColumn> &columns)
{
    QStringList names;
    for (const RecordColumn &column : columns)
        names << column.column;
    return names;
}

db::Error saveStudy(const StudyRecord &record, const QStringList &values)
{
    db::Error error;
    db::Database database = db::Database::open(record.database, &error);
    // When the open fails, the function returns at once, with no insert and no close.
    if (error)
        return error;
    // Values are matched to the column names by position, so they must follow the order of
    // record.columns.
    database.insertRow(record.table, columnNames(record.columns), QVariantList(values.cbegin(), values.cend()),
                       &error);
    // The database is closed whether or not the insert failed, and the insert's error is what gets
    // returned.
    database.close();
    return error;
}

} // namespace orv::study

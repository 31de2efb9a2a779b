/*
 * Writes one study row into a table of a database file in a single pass of open, add, store and
 * close. Each value goes into the column at the same index. The first failure stops the remaining
 * fields, abandons the new row, and is returned after the table and the database are closed.
 */
#include "study/core/StudyRecord.h"

namespace orv::study {

db::Error saveStudyRow(const QString &databaseName, const QString &tableName, const QVector<RecordColumn> &columns,
                       const QStringList &values)
{
    db::Error error;
    // A count mismatch is refused before the file is opened, so a short or long list never stores
    // a partial row.
    if (values.size() != columns.size()) {
        error.code = db::OtherError;
        error.message = QStringLiteral("wrong number of values");
        return error;
    }
    db::Database database = db::Database::open(databaseName, &error);
    if (error)
        return error;
    db::Recordset table = database.openTable(tableName, &error);
    if (error) {
        database.close();
        return error;
    }
    table.addNew();
    for (int i = 0; i < columns.size() && !error; ++i)
        table.setValue(columns[i].column, values[i], &error);
    if (!error)
        table.update(&error);
    if (error)
        table.cancelUpdate(); // the row is abandoned: nothing of it is stored
    table.close();
    database.close();
    return error;
}

} // namespace orv::study

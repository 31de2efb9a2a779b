#include "methods/shared/StudyRecord.h"

namespace orv::study {

db::Error saveStudyRow(const QString &databaseName, const QString &tableName, const QVector<RecordColumn> &columns,
                       const QStringList &values)
{
    db::Error error;
    db::Database database = db::Database::open(databaseName, &error);
    if (error)
        return error;
    QStringList names;
    for (const RecordColumn &column : columns)
        names << column.column;
    database.insertRow(tableName, names, QVariantList(values.cbegin(), values.cend()), &error);
    database.close();
    return error;
}

} // namespace orv::study

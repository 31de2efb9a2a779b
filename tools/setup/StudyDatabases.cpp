#include "StudyDatabases.h"

#include "SetupFile.h"
#include "methods/shared/StudyMethod.h"
#include "platform/core/SqlNames.h"

#include <QStringList>

namespace {

QString quotedList(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << orv::db::quotedName(name);
    return quoted.join(QStringLiteral(", "));
}

// Text columns that accept null and the empty text, and a primary key over the entries.
QString studyTableDefinition(const QStringList &columns, const QStringList &key)
{
    QStringList parts;
    for (const QString &column : columns)
        parts << orv::db::quotedName(column) + QStringLiteral(" TEXT");
    parts << QStringLiteral("PRIMARY KEY (%1)").arg(quotedList(key));
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The columns are those the study windows save, in the same order.
bool buildStudies(SetupFile &file, const orv::study::Method &method)
{
    const orv::study::StudyRecord &record = method.record;
    return file.addTable(record.table, studyTableDefinition(orv::study::columnNames(record.columns), record.key));
}

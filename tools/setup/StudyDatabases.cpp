#include "StudyDatabases.h"

#include "SetupFile.h"
#include "methods/albam/AlbamStudyRecord.h"
#include "methods/modern/ModernStudyRecord.h"
#include "platform/core/SqlNames.h"

#include <QStringList>

namespace {

// The columns are those the study windows save, in the same order.
QStringList columnNames(const QVector<orv::study::RecordColumn> &columns)
{
    QStringList names;
    for (const orv::study::RecordColumn &c : columns)
        names << c.column;
    return names;
}

// What the user types for an ALBAM study: one person, one birth date.
const QStringList kAlbamKey = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
};

// The modern study adds the birth time and place to the person and date.
const QStringList kModernKey = {
    QStringLiteral("nomfamille"), QStringLiteral("prénom"),
    QStringLiteral("jour de naissance"), QStringLiteral("mois de naissance"), QStringLiteral("année de naissance"),
    QStringLiteral("heure de naissance"), QStringLiteral("minutes"), QStringLiteral("lieu de naissance"),
};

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

bool buildAlbamStudies(SetupFile &file)
{
    return file.addTable(orv::albam::StudyTable,
                         studyTableDefinition(columnNames(orv::albam::albamRecordColumns()), kAlbamKey));
}

bool buildModernStudies(SetupFile &file)
{
    return file.addTable(orv::modern::StudyTable,
                         studyTableDefinition(columnNames(orv::modern::modernStudyRecordFields()), kModernKey));
}

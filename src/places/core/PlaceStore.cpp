#include "places/core/PlaceStore.h"

#include <algorithm>

namespace orv::places {

db::Error addPlace(const QString &databaseFile, const QString &table, const QString &name, const QString &number)
{
    db::Error error;
    db::Database database = db::Database::open(databaseFile, &error);
    if (error)
        return error;
    const QString own = resolvePlaceTable(database, table, &error);
    if (!own.isEmpty())
        database.insertRow(own, {QStringLiteral("ville"), QStringLiteral("nombre")}, {name, number}, &error);
    database.close();
    return error;
}

QStringList placeTables(const db::Database &database, db::Error *error)
{
    QStringList names;
    for (const db::TableDef &def : database.tableDefs(error)) {
        if ((def.attributes & db::SystemObject) == 0)
            names.append(def.name);
    }
    return names;
}

QString resolvePlaceTable(const db::Database &database, const QString &name, db::Error *error)
{
    db::Error why;
    const QStringList tables = placeTables(database, &why);
    const auto named = std::find_if(tables.cbegin(), tables.cend(),
                                    [&name](const QString &table) { return db::sameName(table, name); });
    if (named == tables.cend() && !why) {
        why.code = db::MissingTable;
        why.message = QStringLiteral("La table « %1 » n'existe pas dans « %2 ».").arg(name, database.fileName());
    }
    if (error)
        *error = why;
    return named == tables.cend() ? QString() : *named;
}

} // namespace orv::places

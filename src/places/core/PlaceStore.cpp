#include "places/core/PlaceStore.h"

namespace orv::places {

db::Error addPlace(const QString &databaseFile, const QString &table, const QString &name, const QString &number)
{
    db::Error error;
    db::Database database = db::Database::open(databaseFile, &error);
    if (error)
        return error;
    const QString own = resolvePlaceTable(database, table);
    if (own.isEmpty()) {
        error.code = db::MissingTable;
        error.message = QStringLiteral("La table « %1 » n'existe pas dans « %2 ».").arg(table, databaseFile);
        return error;
    }
    database.insertRow(own, {QStringLiteral("ville"), QStringLiteral("nombre")}, {name, number}, &error);
    database.close();
    return error;
}

QStringList placeTables(const db::Database &database)
{
    QStringList names;
    for (const db::TableDef &def : database.tableDefs()) {
        if ((def.attributes & db::SystemObject) == 0)
            names.append(def.name);
    }
    return names;
}

QString resolvePlaceTable(const db::Database &database, const QString &name)
{
    for (const QString &table : placeTables(database))
        if (db::sameName(table, name))
            return table;
    return QString();
}

} // namespace orv::places

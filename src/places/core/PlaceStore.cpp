/*
 * Opens the database and inserts the row only if opening succeeded. It closes the connection
 * either way and returns the first error met.
 */
#include "places/core/PlaceStore.h"

namespace orv::places {

db::Error addPlace(const QString &databaseFile, const QString &table, const QString &name, const QString &number)
{
    db::Error error;
    db::Database database = db::Database::open(databaseFile, &error);
    if (!error)
        database.insertRow(table, {QStringLiteral("ville"), QStringLiteral("nombre")}, {name, number}, &error);
    database.close();
    return error;
}

} // namespace orv::places

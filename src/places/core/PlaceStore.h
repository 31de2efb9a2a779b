#pragma once

#include "platform/core/Database.h"

#include <QString>

namespace orv::places {

// Adds one place (fields ville and nombre, exactly as given) to a table of a
// place database, through a connection of its own opened and closed in this
// one call. The table must be one of the database's place tables (matched
// without regard to case); otherwise nothing is written and the error is
// MissingTable. The database's refusals come back as its error codes
// (DuplicateKey for a name the table holds, EmptyRequired for an empty field).
db::Error addPlace(const QString &databaseFile, const QString &table, const QString &name, const QString &number);

// The names of a place database's own tables, in the database's order,
// leaving out the engine's system tables.
QStringList placeTables(const db::Database &database);
// The database's own name for a place table, matched without regard to case
// among placeTables() only; empty for any other name (the engine's schema
// table "sqlite_master" included, whatever the settings remember).
QString resolvePlaceTable(const db::Database &database, const QString &name);

} // namespace orv::places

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
// leaving out the engine's system tables. None when the file cannot be read
// (locked, overwritten, damaged or emptied since it was opened); the error
// then tells why.
QStringList placeTables(const db::Database &database, db::Error *error = nullptr);
// The database's own name for a place table, matched without regard to case
// among placeTables() only; empty for any other name (the engine's schema
// table "sqlite_master" included, whatever the settings remember), the error
// being MissingTable, and empty when the file cannot be read, the error being
// the file's failure.
QString resolvePlaceTable(const db::Database &database, const QString &name, db::Error *error = nullptr);

} // namespace orv::places

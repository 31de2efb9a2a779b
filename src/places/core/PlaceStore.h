#pragma once

#include "platform/core/Database.h"

#include <QString>

namespace orv::places {

// Adds one place (fields ville and nombre, exactly as given) to a table of a
// place database, through a connection of its own opened and closed in this
// one call. The table is matched without regard to case among the
// database's own tables; for any other name nothing is written and the
// error is MissingTable. The database's refusals come back as its error
// codes (DuplicateKey for a name the table holds, EmptyRequired for an empty
// field).
db::Error addPlace(const QString &databaseFile, const QString &table, const QString &name, const QString &number);

} // namespace orv::places

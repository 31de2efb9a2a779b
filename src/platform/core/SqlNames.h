#pragma once

#include <QString>

namespace orv::db {

// A table or column name as SQL writes it: in double quotes, a double quote
// inside doubled. Only names from the database's own list or from the
// program's own tables are ever quoted; values are always bound.
QString quotedName(const QString &name);

} // namespace orv::db

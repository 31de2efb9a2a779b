#pragma once

#include <QString>

namespace orv::db {

// A table or column name as SQL writes it: in double quotes, a double quote
// inside doubled. Only names from the database's own list or from the
// program's own tables are ever quoted; values are always bound.
QString quotedName(const QString &name);

// Whether two table or column names are the same name: letter case is
// ignored, accented letters included ("études" is "Études").
bool sameName(const QString &a, const QString &b);
// The name as sameName compares it.
QString foldedName(const QString &name);

} // namespace orv::db

#pragma once

#include "platform/core/DatabaseError.h"

#include <QString>

namespace orv {

// Why a database failed, told in French in one sentence that names the
// file. What is wrong with the file itself (db::isFileFailure): it is used by
// another program (busy or locked), is read-only, was replaced, is damaged
// or is not a database, cannot be found, is a folder, may not be opened, or
// its disk is full or failing. Any other failure: the database refused what
// was asked, and then only, the engine's own words (in English), when it gave
// any, follow in brackets as the one clue to why; the log keeps them always.
// Each window module tells the refusals it knows better (a table or a field
// missing, an empty field) in its own words, and this sentence for the rest.
QString databaseFailureText(const db::Error &error);

} // namespace orv

#pragma once

#include <QLoggingCategory>
#include <QString>

class QSqlError;

namespace orv::db {

// Every failure of the database layer is recorded under "orvandel.db" as it
// is reported, with its code, its file and the engine's words.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// The refusals the windows tell apart, with the engine numbers they are known by.
enum ErrorCode {
    NoError = 0,
    // What is wrong with the file itself (see isFileFailure).
    FileNotFound = 3024,   // the database file does not exist
    IsFolder = 3044,       // the name is a folder's, not a file's
    FileInUse = 3045,      // another program holds the file locked
    ReadOnly = 3027,       // the file cannot be written
    FileReplaced = 3999,   // another file stands under the name since it was opened (no number of its own)
    NotADatabase = 3343,   // the file is damaged or is not a database
    AccessDenied = 3051,   // the file may not be opened
    DiskFull = 3026,       // no room left on the file's disk
    DiskError = 3043,      // the file could not be read or written
    // What the database refused.
    DuplicateKey = 3022,   // a unique key refused the row
    EmptyRequired = 3315,  // a required field left empty
    MissingTable = 3078,   // no such table in the database
    MissingField = 3265,   // no such column in the table
    NoCurrentRecord = 3021,
    RowChanged = 3197,     // the row was deleted or changed by another program since it was read
    ObjectClosed = 3420,   // the database or the record set is closed
    OtherError = 3000
};

// A failure as the layer reports it: its code, the database file (as it was
// named when opened), the table and the field it concerns when it concerns
// one, and the engine's own words when the engine gave any. The layer writes
// no sentence for the user: each window module tells a failure in its own.
struct Error {
    Error() = default;
    Error(int code, const QString &file, const QString &table = QString(), const QString &field = QString(),
          const QString &engineText = QString())
        : code(code), file(file), table(table), field(field), engineText(engineText)
    {
    }

    int code = NoError;
    QString file;
    QString table;
    QString field;
    QString engineText;
    explicit operator bool() const { return code != NoError; }
};

// Whether the code tells what is wrong with the file itself (busy or locked,
// read-only, replaced, damaged, missing, a folder, refused, its disk full or
// failing), rather than what the database refused.
bool isFileFailure(int code);

// The failure in one line, for the log and for a test's diagnostics.
QString describe(const Error &error);

// Sets *error (when given) to the failure and records it in the log; false,
// so that a caller may return it. A file in use ends the action's wait for
// locks (see beginAction).
bool fail(Error *error, const Error &failure);
// Clears *error, when given.
void clear(Error *error);

// The engine's refusal under the code the windows know it by. The file's
// name is that of the database the statement ran on; the table, when given,
// the one the statement concerned.
Error engineError(const QSqlError &sqlError, const QString &fileName, const QString &table = QString());

} // namespace orv::db

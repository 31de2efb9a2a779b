#include "platform/core/DatabaseError.h"

#include "platform/core/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace orv::db {

Q_LOGGING_CATEGORY(lcDatabase, "orvandel.db")

bool isFileFailure(int code)
{
    switch (code) {
    case FileNotFound:
    case IsFolder:
    case FileInUse:
    case ReadOnly:
    case FileReplaced:
    case NotADatabase:
    case AccessDenied:
    case DiskFull:
    case DiskError:
        return true;
    default:
        return false;
    }
}

QString describe(const Error &error)
{
    QString line = error.file.isEmpty() ? QStringLiteral("(no file)") : error.file;
    if (!error.table.isEmpty())
        line += QStringLiteral(", table %1").arg(error.table);
    if (!error.field.isEmpty())
        line += QStringLiteral(", field %1").arg(error.field);
    line += QStringLiteral(": error %1").arg(error.code);
    if (!error.engineText.isEmpty())
        line += QStringLiteral(" (%1)").arg(error.engineText);
    return line;
}

bool fail(Error *error, const Error &failure)
{
    qCWarning(lcDatabase).noquote() << describe(failure);
    if (failure.code == FileInUse)
        spendLockWait();
    if (error)
        *error = failure;
    return false;
}

void clear(Error *error)
{
    if (error)
        *error = Error{};
}

// Failures of the file are known by SQLite's result code; SQLite reports
// every constraint with one code, so its words tell them apart.
Error engineError(const QSqlError &sqlError, const QString &fileName, const QString &table)
{
    Error error;
    error.file = fileName;
    error.table = table;
    error.engineText = sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText();
    const QString &text = error.engineText;
    // Qt turns SQLite's extended result codes on: the low byte is the primary code.
    const int engineCode = sqlError.nativeErrorCode().toInt();
    switch (engineCode & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        error.code = FileInUse;
        break;
    case 8:  // SQLITE_READONLY
        // SQLITE_READONLY_DBMOVED: another file now stands under the name
        // this connection opened; SQLite refuses to write the one it holds.
        error.code = engineCode == 1032 ? FileReplaced : ReadOnly;
        break;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        error.code = NotADatabase;
        break;
    case 14: // SQLITE_CANTOPEN
        error.code = QFileInfo::exists(QDir::current().absoluteFilePath(fileName)) ? AccessDenied : FileNotFound;
        break;
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        error.code = AccessDenied;
        break;
    case 13: // SQLITE_FULL
        error.code = DiskFull;
        break;
    case 10: // SQLITE_IOERR
        error.code = DiskError;
        break;
    default:
        if (text.contains(QLatin1String("UNIQUE constraint failed"))
            || text.contains(QLatin1String("PRIMARY KEY constraint failed")))
            error.code = DuplicateKey;
        else if (text.contains(QLatin1String("NOT NULL constraint failed")))
            error.code = EmptyRequired;
        else if (text.contains(QLatin1String("CHECK constraint failed")) && text.contains(QLatin1String("''")))
            error.code = EmptyRequired; // a check against the empty text: the field is required
        else if (text.contains(QLatin1String("no such table")))
            error.code = MissingTable;
        else if (text.contains(QLatin1String("no such column")) || text.contains(QLatin1String("has no column named")))
            error.code = MissingField;
        else
            error.code = OtherError;
        break;
    }
    return error;
}

} // namespace orv::db

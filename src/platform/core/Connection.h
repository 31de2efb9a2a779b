#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace orv::db {

struct Error;

// One connection to a database file, shared by the database and the record
// sets opened from it, so that a record set can tell that its database was
// closed. Only the database layer sees it.
struct Connection {
    QString name;
    QString fileName;
    bool open = false;

    // The connection, ready for a statement: with the wait for a lock that
    // the current action has left (see beginAction).
    QSqlDatabase handle() const;
};

// The connect options that give a connection the wait for another program's
// lock that the current action has left: none once the action has waited
// for a lock (see beginAction).
QString lockWaitOptions();
// A statement has waited for a lock and given up: the rest of the action waits no more.
void spendLockWait();

// SQLite takes a file of no byte for a new, empty database. The files opened
// here were all written before, so such a file was emptied: a copy that
// stopped short, or a file truncated by another program. Sets *why when the
// file was emptied or the engine cannot tell.
void checkNotEmptied(const QSqlDatabase &db, const QString &fileName, Error *why);

// SQLite keeps what it learnt of a file under an open connection, and the
// file it opened: one that saw the file emptied takes it for no database
// even once it is whole again, and one that opened a file since removed
// reads that file still, whatever stands under its name now. After a
// failure of the file itself (missing, emptied, damaged, unreadable) the
// connection lets go of it, so that the next statement, through
// connected(), sees the file then under the name: a good file put back is
// read. A file locked by another program is kept.
void letGoAfter(QSqlDatabase db, const Error &why);

// Whether the connection is open, opening it first when letGoAfter() closed
// it. Sets *why while the file cannot be opened (FileNotFound while it is
// missing).
bool connected(QSqlDatabase db, const QString &fileName, Error *why);

// Whether a statement or one of its steps failed: SQLite finds a damaged
// page only when it steps onto it, after the statement started well.
inline bool failed(const QSqlQuery &query)
{
    return query.lastError().type() != QSqlError::NoError;
}

} // namespace orv::db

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
    // the current action has left (see keepLockWait).
    QSqlDatabase handle() const;
};

// The connect options that give a connection the wait for another program's
// lock that the current action has left: none once the action has waited
// for a lock (see beginAction).
QString lockWaitOptions();
// Gives the connection that wait: at once when it is open, and when it is
// opened again (see reopen).
void keepLockWait(QSqlDatabase db);
// A statement has waited for a lock and given up: the rest of the action waits no more.
void spendLockWait();

// SQLite takes a file of no byte for a new, empty database. The files opened
// here were all written before, so such a file was emptied: a copy that
// stopped short, or a file truncated by another program. Sets *why when the
// file was emptied or the engine cannot tell.
void checkNotEmptied(const QSqlDatabase &db, const QString &fileName, Error *why);

// SQLite keeps what it learnt of a file under an open connection: one that
// saw the file emptied takes it for no database even once it is whole again.
// Opening the connection anew makes the next read see the file as it then
// is. When it cannot be opened again (the file removed meanwhile), *why
// tells why and the connection stays closed until connected() opens it.
bool reopen(QSqlDatabase db, const QString &fileName, Error *why);

// Whether the connection is open, opening it first when reopen() left it
// closed: a file removed and then put back is read again. Sets *why while
// the file still cannot be opened (FileNotFound while it is missing).
bool connected(QSqlDatabase db, const QString &fileName, Error *why);

// Whether a statement or one of its steps failed: SQLite finds a damaged
// page only when it steps onto it, after the statement started well.
inline bool failed(const QSqlQuery &query)
{
    return query.lastError().type() != QSqlError::NoError;
}

} // namespace orv::db

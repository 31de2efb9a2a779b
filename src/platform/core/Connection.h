#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

namespace orv::db {

// One connection to a database file, shared by the database and the record
// sets opened from it, so that a record set can tell that its database was
// closed. Only the database layer sees it.
struct Connection {
    QString name;
    QString fileName;
    bool open = false;

    QSqlDatabase handle() const { return QSqlDatabase::database(name, false); }
};

// Whether a statement or one of its steps failed: SQLite finds a damaged
// page only when it steps onto it, after the statement started well.
inline bool failed(const QSqlQuery &query)
{
    return query.lastError().type() != QSqlError::NoError;
}

} // namespace orv::db

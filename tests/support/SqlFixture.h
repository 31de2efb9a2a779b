#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace orv::test {

// Writes a small SQLite file for a test, statement by statement, through a
// connection of its own that is gone when this returns. Returns the first
// failure's text, empty on success.
inline QString makeSqlFile(const QString &path, const QStringList &statements)
{
    const QString connection = QStringLiteral("fixture:") + path;
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open())
            failure = db.lastError().text();
        for (const QString &sql : statements) {
            if (!failure.isEmpty())
                break;
            QSqlQuery query(db);
            if (!query.exec(sql))
                failure = sql + QStringLiteral(": ") + query.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return failure;
}

// One value read straight from a file, past the layer under test.
inline QVariant sqlValue(const QString &path, const QString &sql)
{
    const QString connection = QStringLiteral("probe:") + path;
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                result = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

} // namespace orv::test

#pragma once

#include <QFile>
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

// Faults of a database file, as a user's files show them.

// Marks the file as written by a later engine: SQLite then reads it but
// refuses every write, as it does a file it may not write (a test running as
// root writes whatever the file's permissions say).
inline bool makeReadOnly(const QString &path)
{
    QFile file(path);
    // Byte 18 of the header: the file format version needed to write.
    return file.open(QIODevice::ReadWrite) && file.seek(18) && file.write("\x03", 1) == 1;
}

// Overwrites the table list on the first page, as a crash or a bad copy does.
inline bool damage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek(100) && file.write(QByteArray(400, 'Z')) == 400;
}

// Another program that holds the file locked while it writes, until this is
// destroyed: others can neither read nor write it meanwhile.
class FileLock {
public:
    explicit FileLock(const QString &path)
        : m_connection(QStringLiteral("lock:") + path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        m_held = db.open() && query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~FileLock()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isOpen()) {
                db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    bool held() const { return m_held; }

private:
    QString m_connection;
    bool m_held = false;
};

} // namespace orv::test

#pragma once

#include "platform/core/Database.h"

#include "OrdinaryUser.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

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

// Every row that a statement gives, read straight from a file past the layer
// under test; empty when the statement fails.
inline QVector<QVariantList> sqlRows(const QString &path, const QString &sql)
{
    const QString connection = QStringLiteral("rows:") + path;
    QVector<QVariantList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql)) {
                while (query.next()) {
                    QVariantList row;
                    for (int i = 0; i < query.record().count(); ++i)
                        row << query.value(i);
                    rows << row;
                }
            }
            if (query.lastError().isValid())
                rows.clear();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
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

// How long the engine waits for another program's lock before it gives up.
constexpr qint64 LockWaitMs = 5000;

// A shorter wait for another program's lock, for the databases opened while
// this lives, so that a test can count the waits of a step.
class ShortLockWait {
public:
    // The wait of the tests that count waits: long enough that a step which
    // waits once is told from one that does not wait or waits twice.
    static constexpr int CountedWait = 1000;

    explicit ShortLockWait(int milliseconds = CountedWait) : m_wait(milliseconds) { db::setLockWait(milliseconds); }
    ~ShortLockWait() { db::setLockWait(int(LockWaitMs)); }
    ShortLockWait(const ShortLockWait &) = delete;
    ShortLockWait &operator=(const ShortLockWait &) = delete;

    // Whether a step that took this many milliseconds waited once: at least
    // one wait, and less than two.
    bool isOneWait(qint64 milliseconds) const { return milliseconds >= m_wait && milliseconds < 2 * m_wait; }
    // Whether such a step did not wait at all.
    bool isNoWait(qint64 milliseconds) const { return milliseconds < m_wait; }

private:
    int m_wait;
};

// How long a step of the program took, in milliseconds.
template <class Step>
qint64 millisecondsTaken(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.elapsed();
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

// A fault that befalls a database file while the program holds it open, by
// name: "locked" (another program holds it locked while it writes),
// "overwritten" (another program saved a text file under its name),
// "truncated" (cut to half, as a copy that stopped short), "emptied" (cut to
// nothing), "table damaged" (the first page of the table's rows overwritten,
// the table list left readable), "removed", "read-only" (see makeReadOnly),
// "refused" (no permission bit left, and the thread that made the fault held
// to them as an ordinary user is, until mend()). mend() puts the file back
// as it was.
class FileFault {
public:
    FileFault(const QString &path, const QString &fault, const QString &table = QStringLiteral("France"))
        : m_path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        m_original = file.readAll();
        file.close();
        if (fault == QLatin1String("locked")) {
            m_lock = std::make_unique<FileLock>(path);
            m_applied = m_lock->held();
        } else if (fault == QLatin1String("overwritten")) {
            m_applied = write(QByteArray("ville;nombre\nParis;17\n"));
        } else if (fault == QLatin1String("truncated")) {
            m_applied = write(m_original.left(m_original.size() / 2));
        } else if (fault == QLatin1String("emptied")) {
            m_applied = write(QByteArray());
        } else if (fault == QLatin1String("removed")) {
            m_applied = QFile::remove(path);
        } else if (fault == QLatin1String("read-only")) {
            m_applied = makeReadOnly(path);
        } else if (fault == QLatin1String("refused")) {
            m_permissions = file.permissions();
            m_user = std::make_unique<OrdinaryUser>();
            m_applied = m_user->lowered() && file.setPermissions({});
        } else if (fault == QLatin1String("table damaged")) {
            const qint64 pageSize = sqlValue(path, QStringLiteral("PRAGMA page_size")).toLongLong();
            const qint64 root = sqlValue(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'")
                                                   .arg(table))
                                    .toLongLong();
            QByteArray bytes = m_original;
            if (pageSize > 0 && root > 1 && root * pageSize <= bytes.size()) {
                bytes.replace((root - 1) * pageSize, 100, QByteArray(100, 'Z'));
                // The change counter, as any writer moves it: a connection
                // then reads the pages again rather than trust its cache.
                bytes[27] = char(bytes[27] + 1);
                m_applied = write(bytes);
            }
        }
    }
    FileFault(const FileFault &) = delete;
    FileFault &operator=(const FileFault &) = delete;

    bool applied() const { return m_applied; }
    bool mend()
    {
        m_lock.reset();
        m_user.reset();
        if (m_permissions && !QFile::setPermissions(m_path, *m_permissions))
            return false;
        return write(m_original);
    }

private:
    bool write(const QByteArray &bytes) const
    {
        // Written in place, as another program writes: the open connection keeps the same file.
        QFile file(m_path);
        return file.open(QIODevice::ReadWrite) && file.resize(0) && file.write(bytes) == bytes.size();
    }

    QString m_path;
    QByteArray m_original;
    std::unique_ptr<FileLock> m_lock;
    std::unique_ptr<OrdinaryUser> m_user;
    std::optional<QFileDevice::Permissions> m_permissions;
    bool m_applied = false;
};

} // namespace orv::test

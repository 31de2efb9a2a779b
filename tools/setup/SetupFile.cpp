/*
 * Wraps one SQLite file under its own Qt connection, named after the path. open() notes whether
 * the file existed, then every statement, table addition and transaction runs through that
 * connection. Each failure stores its text in m_error and returns false. addTable() asks
 * hasTable() first and remembers the tables it makes; rollback() forgets them, and discard()
 * closes the file and deletes it if open() made it.
 */
#include "SetupFile.h"

#include "platform/core/Database.h"
#include "platform/core/SqlNames.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

SetupFile::SetupFile(const QString &path)
    : m_path(path), m_connection(QStringLiteral("setup:") + path)
{
}

SetupFile::~SetupFile()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool SetupFile::failed(const QString &message)
{
    m_error = message;
    return false;
}

bool SetupFile::open()
{
    // Checked before opening, since opening a missing path with QSQLITE creates the file.
    m_new = !QFileInfo::exists(m_path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    if (!db.open())
        return failed(db.lastError().text());
    // SQLite can open a file that is not a database without complaint; this query makes it read
    // the file.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return failed(QStringLiteral("not a database this program can read: ") + probe.lastError().text());
    return true;
}

bool SetupFile::hasTable(const QString &name, bool *has)
{
    *has = false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return failed(query.lastError().text());
    // Stops at the first match; after the loop, lastError separates running out of rows from a
    // read failure.
    while (!*has && query.next())
        *has = orv::db::sameName(query.value(0).toString(), name);
    return !query.lastError().isValid() || failed(query.lastError().text());
}

bool SetupFile::addTable(const QString &name, const QString &definition, bool *created)
{
    if (created)
        *created = false;
    bool has = false;
    if (!hasTable(name, &has))
        return false;
    if (has)
        return true;
    if (!exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(orv::db::quotedName(name), definition)))
        return false;
    m_added << name;
    if (created)
        *created = true;
    return true;
}

bool SetupFile::exec(const QString &sql, const QVariantList &values)
{
    // One row; with no values the statement runs once, unbound.
    return execRows(sql, {values});
}

bool SetupFile::execRows(const QString &sql, const QVector<QVariantList> &rows)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.prepare(sql))
        return failed(query.lastError().text());
    for (const QVariantList &values : rows) {
        // Values bind by position, so each row lists them in placeholder order.
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (!query.exec())
            return failed(query.lastError().text());
    }
    return true;
}

bool SetupFile::begin()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return db.transaction() || failed(db.lastError().text());
}

bool SetupFile::commit()
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return db.commit() || failed(db.lastError().text());
}

void SetupFile::rollback()
{
    QSqlDatabase::database(m_connection, false).rollback();
    // Tables made inside the undone transaction no longer exist, so they are forgotten.
    m_added.clear();
}

void SetupFile::discard()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isValid())
            db.close();
    }
    // Only a file this run created is removed; a database that was already there is kept.
    if (m_new)
        QFile::remove(m_path);
}

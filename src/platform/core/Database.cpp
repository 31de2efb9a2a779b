#include "platform/core/Database.h"

#include "platform/core/Connection.h"
#include "platform/core/SqlNames.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace orv::db {

namespace {

QStringList namesFrom(QSqlQuery &query)
{
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Whether a cell holds the key, a number, as that number or as its digits.
bool holdsKey(const QVariant &cell, const QVariant &key)
{
    bool ok = false;
    const double number = cell.toString().trimmed().toDouble(&ok);
    return !cell.isNull() && ok && number == key.toDouble();
}

// The value as bound into a row: a null string (a box the program emptied)
// becomes the empty text, since a NULL would never collide in a unique key.
QVariant storedValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QString(QLatin1String(""));
    return value;
}

QStringList quotedNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names)
        quoted << quotedName(name);
    return quoted;
}

} // namespace

void checkNotEmptied(const QSqlDatabase &db, const QString &fileName, Error *why)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        *why = engineError(query.lastError(), fileName);
    else if (query.value(0).toLongLong() == 0)
        *why = Error(NotADatabase, fileName);
}

void letGoAfter(QSqlDatabase db, const Error &why)
{
    switch (why.code) {
    case FileNotFound:
    case NotADatabase:
    case AccessDenied:
    case DiskError:
        db.close();
        break;
    default:
        break;
    }
}

bool connected(QSqlDatabase db, const QString &fileName, Error *why)
{
    if (db.isOpen() || db.open())
        return true;
    *why = engineError(db.lastError(), fileName);
    return false;
}

struct Database::Impl {
    std::shared_ptr<Connection> connection;
    QSqlDatabase db;

    ~Impl() { close(); }

    QSqlDatabase handle() const { return connection->handle(); }

    void close()
    {
        if (!connection || !connection->open)
            return;
        connection->open = false;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection->name);
    }

    // The table's own names for the columns asked for, in their order.
    bool ownColumns(const QString &table, const QStringList &wanted, QStringList *own, Error *error) const
    {
        QSqlQuery info(handle());
        info.setForwardOnly(true);
        if (!info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)")))
            return fail(error, engineError(info.lastError(), connection->fileName, table));
        info.addBindValue(table);
        if (!info.exec())
            return fail(error, engineError(info.lastError(), connection->fileName, table));
        const QStringList columns = namesFrom(info);
        if (failed(info))
            return fail(error, engineError(info.lastError(), connection->fileName, table));
        for (const QString &column : wanted) {
            const auto match = std::find_if(columns.cbegin(), columns.cend(),
                                            [&column](const QString &name) { return sameName(name, column); });
            if (match == columns.cend())
                return fail(error, Error(MissingField, connection->fileName, table, column));
            *own << *match;
        }
        return true;
    }
};

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;

Database Database::open(const QString &fileName, Error *error, OpenMode mode)
{
    clear(error);
    Database result;
    const QString path = QDir::current().absoluteFilePath(fileName);
    const QFileInfo info(path);
    if (fileName.isEmpty() || !info.isFile()) {
        const int code = !fileName.isEmpty() && info.isDir() ? IsFolder : FileNotFound;
        fail(error, Error(code, fileName));
        return result;
    }

    static QAtomicInt counter;
    auto connection = std::make_shared<Connection>();
    connection->name = QStringLiteral("orv-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    connection->fileName = fileName;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    // mode=rw: SQLite refuses to create the file should it vanish after the check above.
    db.setConnectOptions(lockWaitOptions());
    db.setDatabaseName(QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)
                       + (mode == OpenMode::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw")));
    bool ok = db.open();
    QSqlError openError = db.lastError();
    if (ok) {
        // SQLite reads the file lazily: a file that is not a database fails here.
        QSqlQuery probe(db);
        ok = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        if (!ok)
            openError = probe.lastError();
    }
    Error why;
    if (!ok) {
        why = engineError(openError, fileName);
        // Whatever else keeps the file from opening, it cannot be read as a database.
        if (!isFileFailure(why.code)) {
            why.code = NotADatabase;
            why.engineText = openError.text();
        }
    } else {
        checkNotEmptied(db, fileName, &why);
    }
    if (why) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection->name);
        fail(error, why);
        return result;
    }
    connection->open = true;
    result.d = std::make_unique<Impl>();
    result.d->connection = connection;
    result.d->db = db;
    return result;
}

bool Database::isOpen() const
{
    return d && d->connection && d->connection->open;
}

void Database::close()
{
    if (d)
        d->close();
}

QString Database::fileName() const
{
    return d && d->connection ? d->connection->fileName : QString();
}

QStringList Database::tableNames(Error *error) const
{
    clear(error);
    if (!isOpen()) {
        fail(error, Error(ObjectClosed, fileName()));
        return {};
    }
    Error why;
    QStringList names;
    const QSqlDatabase db = d->handle();
    if (connected(db, fileName(), &why)) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")))
            names = namesFrom(query);
        if (failed(query))
            why = engineError(query.lastError(), fileName());
        // An open file emptied by another program reads as a database without a table.
        else if (names.isEmpty())
            checkNotEmptied(db, fileName(), &why);
    }
    // A file that failed is opened anew by the next statement.
    letGoAfter(db, why);
    if (why) {
        fail(error, why);
        return {};
    }
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString &name) {
                                   return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
                               }),
                names.end());
    return names;
}

QString Database::resolveTable(const QString &name, Error *error) const
{
    Error why;
    for (const QString &table : tableNames(&why)) {
        if (sameName(table, name)) {
            clear(error);
            return table;
        }
    }
    if (why) {
        if (error)
            *error = why; // recorded as it was found
    } else {
        fail(error, Error(MissingTable, fileName(), name));
    }
    return QString();
}

Recordset Database::openTable(const QString &name, Error *error) const
{
    const QString table = resolveTable(name, error);
    if (table.isEmpty())
        return Recordset();
    return Recordset::open(d->connection, table, error);
}

// A single statement is a transaction of its own in SQLite: either the whole
// row is stored or nothing is.
bool Database::insertRow(const QString &table, const QStringList &columns, const QVariantList &values,
                         Error *error) const
{
    if (columns.size() != values.size())
        return fail(error, Error(OtherError, fileName(), table, QString(),
                                 QStringLiteral("columns and values differ in number")));
    // The table and its columns by the database's own names. A file that
    // fails here is told as it is, not as a table or a column it lacks.
    const QString own = resolveTable(table, error);
    QStringList ownColumns;
    if (own.isEmpty() || !d->ownColumns(own, columns, &ownColumns, error))
        return false;
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(own))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quotedName(own), quotedNames(ownColumns).join(QLatin1Char(',')),
                   QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    QSqlQuery query(d->handle());
    if (!query.prepare(sql))
        return fail(error, engineError(query.lastError(), fileName(), own));
    for (const QVariant &value : values)
        query.addBindValue(storedValue(value));
    if (!query.exec())
        return fail(error, engineError(query.lastError(), fileName(), own));
    return true;
}

QVariantList Database::rowByKey(const QString &table, const QStringList &columns, const QVariant &key,
                                Error *error) const
{
    const QString own = resolveTable(table, error);
    QStringList fields;
    if (own.isEmpty() || !d->ownColumns(own, columns, &fields, error) || key.isNull())
        return {};
    fields = quotedNames(fields);
    const QString select = QStringLiteral("SELECT %1 FROM %2").arg(fields.join(QLatin1Char(',')), quotedName(own));
    QSqlQuery query(d->handle());
    query.setForwardOnly(true);
    bool hit = false;
    bool ok = query.prepare(select + QStringLiteral(" WHERE %1 = ? LIMIT 1").arg(fields.first()));
    if (ok) {
        query.addBindValue(key);
        ok = query.exec();
        hit = ok && query.next();
    }
    // The key column finds a key stored as a number, or as digits that the
    // column's type turns into one; a column of no declared type keeps
    // digits as text, which only a comparison of each text finds.
    if (ok && !hit && !failed(query)) {
        ok = query.exec(select + QStringLiteral(" WHERE typeof(%1) = 'text'").arg(fields.first()));
        while (ok && !hit && query.next())
            hit = holdsKey(query.value(0), key);
    }
    if (!ok || failed(query)) {
        fail(error, engineError(query.lastError(), fileName(), own));
        return {};
    }
    QVariantList row;
    for (int i = 0; hit && i < fields.size(); ++i)
        row << query.value(i);
    return row;
}

} // namespace orv::db

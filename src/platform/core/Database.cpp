#include "platform/core/Database.h"

#include "platform/core/SqlNames.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

#include <algorithm>

namespace orv::db {

namespace {

// One QSqlDatabase connection, shared by the database and the record sets
// opened from it, so that a record set can tell that its database was closed.
struct Connection {
    QString name;
    QString fileName;
    bool open = false;

    QSqlDatabase handle() const { return QSqlDatabase::database(name, false); }
};

QString folded(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool fail(Error *error, int code, const QString &message)
{
    if (error) {
        error->code = code;
        error->message = message;
    }
    return false;
}

void clear(Error *error)
{
    if (error)
        *error = Error{};
}

// The engine's refusal, under the number the windows know it by. Failures of
// the file are known by SQLite's result code; SQLite reports every constraint
// with one code, so the message tells them apart.
bool failFromSql(Error *error, const QSqlError &sqlError, const QString &fileName)
{
    const QString text = sqlError.databaseText().isEmpty() ? sqlError.text() : sqlError.databaseText();
    int code = OtherError;
    switch (sqlError.nativeErrorCode().toInt()) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        code = FileInUse;
        break;
    case 8:  // SQLITE_READONLY
        code = ReadOnly;
        break;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        code = NotADatabase;
        break;
    case 14: // SQLITE_CANTOPEN
        code = QFileInfo::exists(QDir::current().absoluteFilePath(fileName)) ? AccessDenied : FileNotFound;
        break;
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        code = AccessDenied;
        break;
    case 13: // SQLITE_FULL
        code = DiskFull;
        break;
    case 10: // SQLITE_IOERR
        code = DiskError;
        break;
    default:
        if (text.contains(QLatin1String("UNIQUE constraint failed"))
            || text.contains(QLatin1String("PRIMARY KEY constraint failed")))
            code = DuplicateKey;
        else if (text.contains(QLatin1String("NOT NULL constraint failed")))
            code = EmptyRequired;
        else if (text.contains(QLatin1String("CHECK constraint failed")) && text.contains(QLatin1String("''")))
            code = EmptyRequired; // a check against the empty text: the field is required
        else if (text.contains(QLatin1String("no such table")))
            code = MissingTable;
        else if (text.contains(QLatin1String("no such column")) || text.contains(QLatin1String("has no column named")))
            code = MissingField;
        break;
    }
    const QString fileText = fileFailureText(code, fileName, text);
    return fail(error, code, fileText.isEmpty() ? text : fileText);
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool keyEquals(const QVariant &cell, const QVariant &key)
{
    if (cell.isNull() || key.isNull())
        return cell.isNull() && key.isNull();
    if (isNumber(key)) {
        bool ok = false;
        const double number = cell.toString().trimmed().toDouble(&ok);
        return ok && number == key.toDouble();
    }
    return cell.toString().compare(key.toString(), Qt::CaseInsensitive) == 0;
}

// The value as bound into a row: a null string (a box the program emptied)
// becomes the empty text, since a NULL would never collide in a unique key.
QVariant storedValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString && value.toString().isNull())
        return QString(QLatin1String(""));
    return value;
}

QStringList namesFrom(QSqlQuery &query)
{
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Whether a step of a query failed: SQLite finds a damaged page only when it
// steps onto it, after the query started well.
bool failed(const QSqlQuery &query)
{
    return query.lastError().type() != QSqlError::NoError;
}

// SQLite takes a file of no byte for a new, empty database. The files opened
// here were all written before, so such a file was emptied: a copy that
// stopped short, or a file truncated by another program.
bool emptied(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA page_count")) && query.next() && query.value(0).toLongLong() == 0;
}

// Stores one row through one prepared INSERT; the columns are the table's own
// names. A single statement is a transaction of its own in SQLite: either the
// whole row is stored or nothing is.
bool insertInto(const Connection &connection, const QString &table, const QStringList &columns,
                const QVariantList &values, Error *error)
{
    QStringList names;
    QStringList marks;
    for (const QString &column : columns) {
        names << quotedName(column);
        marks << QStringLiteral("?");
    }
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedName(table))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(quotedName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery query(connection.handle());
    if (!query.prepare(sql))
        return failFromSql(error, query.lastError(), connection.fileName);
    for (const QVariant &value : values)
        query.addBindValue(storedValue(value));
    if (!query.exec())
        return failFromSql(error, query.lastError(), connection.fileName);
    return true;
}

} // namespace

QString fileFailureText(int code, const QString &fileName, const QString &engineText)
{
    static const struct {
        int code;
        const char *text;
    } causes[] = {
        {FileNotFound, "Le fichier « %1 » est introuvable"},
        {IsFolder, "Le nom « %1 » désigne un dossier, et non un fichier de base de données"},
        {FileInUse, "Le fichier « %1 » est utilisé par un autre programme, qui le tient verrouillé : "
                    "fermez ce programme, puis recommencez"},
        {ReadOnly, "Le fichier « %1 » est en lecture seule : rien ne peut y être enregistré"},
        {NotADatabase, "Le fichier « %1 » est endommagé ou n'est pas une base de données"},
        {AccessDenied, "Le fichier « %1 » ne peut pas être ouvert : l'accès en est refusé"},
        {DiskFull, "Le disque où se trouve le fichier « %1 » est plein"},
        {DiskError, "Le fichier « %1 » n'a pas pu être lu ou écrit sur le disque"},
    };
    for (const auto &cause : causes) {
        if (cause.code != code)
            continue;
        QString text = QString::fromUtf8(cause.text).arg(fileName);
        if (!engineText.isEmpty())
            text += QStringLiteral(" (%1)").arg(engineText);
        return text + QLatin1Char('.');
    }
    return QString();
}

bool isFileFailure(int code)
{
    return !fileFailureText(code, QString()).isEmpty();
}

bool sameName(const QString &a, const QString &b)
{
    return folded(a) == folded(b);
}

bool sameKey(const QVariant &cell, const QVariant &key)
{
    return keyEquals(cell, key);
}

// ---------------------------------------------------------------- Database

struct Database::Impl {
    std::shared_ptr<Connection> connection;
    QSqlDatabase db;

    ~Impl() { close(); }

    void close()
    {
        if (!connection || !connection->open)
            return;
        connection->open = false;
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection->name);
    }

    // SQLite keeps what it learnt of a file under an open connection: one
    // that saw the file emptied takes it for no database even once it is
    // whole again. A connection that found the file damaged is opened anew,
    // so that the next read sees the file as it then is.
    void reconnect()
    {
        db.close();
        if (!db.open())
            close();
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
        fail(error, code, fileFailureText(code, fileName));
        return result;
    }

    static QAtomicInt counter;
    auto connection = std::make_shared<Connection>();
    connection->name = QStringLiteral("orv-db-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    connection->fileName = fileName;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
    // mode=rw: SQLite refuses to create the file should it vanish after the check above.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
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
        failFromSql(&why, openError, fileName);
        // Whatever else keeps the file from opening, it cannot be read as a database.
        if (fileFailureText(why.code, fileName).isEmpty())
            fail(&why, NotADatabase, fileFailureText(NotADatabase, fileName, openError.text()));
    } else if (emptied(db)) {
        fail(&why, NotADatabase, fileFailureText(NotADatabase, fileName));
    }
    if (why) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection->name);
        fail(error, why.code, why.message);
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

QSqlDatabase &Database::connection()
{
    static QSqlDatabase none;
    return d ? d->db : none;
}

QVector<TableDef> Database::tableDefs(Error *error) const
{
    clear(error);
    QVector<TableDef> defs;
    if (!isOpen()) {
        fail(error, ObjectClosed, QStringLiteral("La base de données n'est pas ouverte."));
        return defs;
    }
    Error why;
    QStringList names;
    {
        QSqlQuery query(d->db);
        query.setForwardOnly(true);
        if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")))
            names = namesFrom(query);
        if (failed(query))
            failFromSql(&why, query.lastError(), fileName());
        // An open file emptied by another program reads as a database without a table.
        else if (names.isEmpty() && emptied(d->db))
            fail(&why, NotADatabase, fileFailureText(NotADatabase, fileName()));
    }
    if (why) {
        if (why.code == NotADatabase)
            d->reconnect();
        fail(error, why.code, why.message);
        return defs;
    }
    // The schema table itself heads the list, as the engine's own tables head
    // the table list of the files this layer stands in for.
    defs.append({QStringLiteral("sqlite_master"), SystemObject});
    for (const QString &name : names) {
        const bool system = name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
        defs.append({name, system ? SystemObject : 0u});
    }
    return defs;
}

QString Database::resolveTable(const QString &name, Error *error) const
{
    clear(error);
    Error why;
    for (const TableDef &def : tableDefs(&why))
        if (sameName(def.name, name))
            return def.name;
    if (!why)
        fail(&why, MissingTable, QStringLiteral("La table « %1 » est introuvable dans « %2 ».").arg(name, fileName()));
    fail(error, why.code, why.message);
    return QString();
}

bool Database::insertRow(const QString &table, const QStringList &columns, const QVariantList &values,
                         Error *error) const
{
    clear(error);
    if (!isOpen())
        return fail(error, ObjectClosed, QStringLiteral("La base de données n'est pas ouverte."));
    if (columns.size() != values.size())
        return fail(error, OtherError, QStringLiteral("Les colonnes et les valeurs ne vont pas par paires."));
    // The table and its columns by the database's own names. A file that
    // fails here is told as it is, not as a table or a column it lacks.
    const QString own = resolveTable(table, error);
    if (own.isEmpty())
        return false;
    QSqlQuery info(d->db);
    info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    info.addBindValue(own);
    if (!info.exec())
        return failFromSql(error, info.lastError(), fileName());
    const QStringList tableColumns = namesFrom(info);
    QStringList ownColumns;
    for (const QString &column : columns) {
        const auto match = std::find_if(tableColumns.cbegin(), tableColumns.cend(),
                                        [&column](const QString &name) { return sameName(name, column); });
        if (match == tableColumns.cend())
            return fail(error, MissingField,
                        QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(column, own));
        ownColumns << *match;
    }
    return insertInto(*d->connection, own, ownColumns, values, error);
}

// --------------------------------------------------------------- Recordset

namespace {
// Rows are read a page at a time: about a screenful of a study list or of a
// place grid. Only the pages used last stay in memory; the others are read
// again when they are shown again.
constexpr int PageRows = 32;
constexpr int KeptPages = 64;
} // namespace

struct Recordset::Impl {
    std::shared_ptr<Connection> connection;
    QString table;
    QStringList fields;
    QHash<QString, int> fieldByName; // folded name -> position
    bool open = false;
    // The number of rows once known: from a page that came back short, or
    // counted when asked for; -1 until then and after each change made here.
    int end = -1;
    int pos = -1;
    bool onDeleted = false; // the current row was deleted; pos holds the row after it

    struct Page {
        QVector<qint64> rowids;
        QVector<QVariant> cells; // row after row, fields.size() cells each
        quint64 used = 0;
    };
    QHash<int, Page> pages;
    // The last row id of each page read: a later page is read on from there,
    // so that reading near the end of a large table does not step through it all.
    QMap<int, qint64> pageEnds;
    quint64 uses = 0;

    QVector<int> indexFields;
    bool noMatch = false;

    bool adding = false;
    QVector<QVariant> newValues;
    QVector<bool> newSet;

    QVector<QPair<int, Observer>> observers;
    int nextObserver = 1;

    bool readable() const { return open && connection && connection->open; }

    bool writable(Error *error) const
    {
        if (!readable())
            return fail(error, ObjectClosed, QStringLiteral("La table « %1 » n'est plus ouverte.").arg(table));
        return true;
    }

    bool hasCurrent() { return !onDeleted && exists(pos); }

    void notify(Change change)
    {
        const auto current = observers; // an observer may remove itself
        for (const auto &entry : current)
            entry.second(change);
    }

    void setFields(const QSqlRecord &record, int first)
    {
        fields.clear();
        fieldByName.clear();
        for (int i = first; i < record.count(); ++i) {
            fieldByName.insert(folded(record.fieldName(i)), fields.size());
            fields << record.fieldName(i);
        }
    }

    // The number of rows, counted only when the pages read so far do not tell.
    int rows()
    {
        if (end < 0 && readable()) {
            QSqlQuery query(connection->handle());
            query.setForwardOnly(true);
            if (query.exec(QStringLiteral("SELECT count(*) FROM %1").arg(quotedName(table))) && query.next())
                end = query.value(0).toInt();
        }
        if (end >= 0)
            return end;
        int read = 0; // closed before the end was known: the rows read are all there is
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            read = qMax(read, it.key() * PageRows + int(it->rowids.size()));
        return read;
    }

    // After a change made here: the rows are read again as they are asked for.
    void reread()
    {
        pages.clear();
        pageEnds.clear();
        end = -1;
    }

    // Page k of the rows, read when first asked for; null when it cannot be
    // read (the record set or its database closed since, or the file failing,
    // which the error then tells). No statement stays open between reads, so
    // the file is never held locked against another program's save.
    const Page *page(int k, Error *error = nullptr)
    {
        auto found = pages.find(k);
        if (found != pages.end()) {
            found->used = ++uses;
            return &*found;
        }
        if (!readable())
            return nullptr;
        QSqlQuery query(connection->handle());
        query.setForwardOnly(true);
        auto before = pageEnds.lowerBound(k);
        if (before == pageEnds.begin()) {
            query.prepare(QStringLiteral("SELECT _rowid_, * FROM %1 ORDER BY _rowid_ LIMIT ? OFFSET ?")
                              .arg(quotedName(table)));
            query.addBindValue(PageRows);
            query.addBindValue(k * PageRows);
        } else {
            --before;
            query.prepare(QStringLiteral("SELECT _rowid_, * FROM %1 WHERE _rowid_ > ? ORDER BY _rowid_ LIMIT ? OFFSET ?")
                              .arg(quotedName(table)));
            query.addBindValue(before.value());
            query.addBindValue(PageRows);
            query.addBindValue((k - before.key() - 1) * PageRows);
        }
        Page read;
        const int n = fields.size();
        read.cells.reserve(PageRows * n);
        if (query.exec()) {
            while (query.next()) {
                read.rowids.append(query.value(0).toLongLong());
                for (int i = 1; i <= n; ++i)
                    read.cells.append(query.value(i));
            }
        }
        // A page cut short by a failure would pass for the end of the table.
        if (failed(query)) {
            failFromSql(error, query.lastError(), connection->fileName);
            return nullptr;
        }
        if (!read.rowids.isEmpty())
            pageEnds.insert(k, read.rowids.last());
        if (read.rowids.size() < PageRows && (!read.rowids.isEmpty() || k == 0 || pageEnds.contains(k - 1)))
            end = k * PageRows + int(read.rowids.size());
        if (pages.size() >= KeptPages) {
            auto oldest = pages.begin();
            for (auto it = pages.begin(); it != pages.end(); ++it)
                if (it->used < oldest->used)
                    oldest = it;
            pages.erase(oldest);
        }
        read.used = ++uses;
        return &*pages.insert(k, read);
    }

    // The row's row id and its cells; false when there is no such row or it
    // cannot be read.
    bool row(int index, qint64 *rowid, const QVariant **cells)
    {
        if (index < 0 || (end >= 0 && index >= end))
            return false;
        const Page *p = page(index / PageRows);
        const int i = index % PageRows;
        if (!p || i >= p->rowids.size())
            return false;
        if (rowid)
            *rowid = p->rowids.at(i);
        if (cells)
            *cells = p->cells.constData() + i * fields.size();
        return true;
    }

    bool exists(int index) { return row(index, nullptr, nullptr); }

    // How many of the first n rows there are, reading no more than the page
    // of the last of them (rows come in order: when row n-1 is there, all
    // the rows before it are).
    int available(int n)
    {
        if (n <= 0)
            return 0;
        if (end < 0 && exists(n - 1))
            return n;
        // Reading the page of row n-1 may have found the end; else it is counted.
        return qMin(n, rows());
    }

    bool load(Error *error)
    {
        QSqlQuery query(connection->handle());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT _rowid_, * FROM %1 LIMIT 0").arg(quotedName(table))))
            return failFromSql(error, query.lastError(), connection->fileName);
        setFields(query.record(), 1);
        query.finish();
        open = true;
        pos = 0;
        // The first row is current: it is read now, and stays readable
        // should the database close. A table whose pages cannot be read is
        // told now, not shown as a table without rows.
        if (!page(0, error)) {
            open = false;
            return false;
        }
        return true;
    }

    QStringList columnsOfIndex(const QString &indexName) const
    {
        QSqlDatabase db = connection->handle();
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT name FROM pragma_index_list(?)"));
        query.addBindValue(table);
        query.exec();
        for (const QString &index : namesFrom(query)) {
            if (!sameName(index, indexName))
                continue;
            QSqlQuery info(db);
            info.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
            info.addBindValue(index);
            info.exec();
            return namesFrom(info);
        }
        if (sameName(indexName, QStringLiteral("PrimaryKey"))) {
            QSqlQuery info(db);
            info.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
            info.addBindValue(table);
            info.exec();
            return namesFrom(info);
        }
        return {};
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(const Recordset &) = default;
Recordset &Recordset::operator=(const Recordset &) = default;

Recordset Database::openTable(const QString &name, Error *error) const
{
    clear(error);
    Recordset result;
    if (!isOpen()) {
        fail(error, ObjectClosed, QStringLiteral("La base de données n'est pas ouverte."));
        return result;
    }
    const QString table = resolveTable(name, error);
    if (table.isEmpty())
        return result;
    auto impl = std::make_shared<Recordset::Impl>();
    impl->connection = d->connection;
    impl->table = table;
    if (impl->load(error))
        result.d = impl;
    return result;
}

bool Recordset::isOpen() const { return d && d->open; }

void Recordset::close()
{
    if (!d)
        return;
    d->open = false;
    d->adding = false;
}

QString Recordset::tableName() const { return d ? d->table : QString(); }
QStringList Recordset::fieldNames() const { return d ? d->fields : QStringList(); }
int Recordset::fieldCount() const { return d ? d->fields.size() : 0; }

int Recordset::fieldIndex(const QString &field) const
{
    return d ? d->fieldByName.value(folded(field), -1) : -1;
}

bool Recordset::hasField(const QString &field) const { return fieldIndex(field) >= 0; }
int Recordset::recordCount() const { return d ? d->rows() : 0; }
int Recordset::available(int rows) const { return d ? d->available(rows) : 0; }
int Recordset::position() const { return d && d->hasCurrent() ? d->pos : -1; }
bool Recordset::eof() const { return !d || !d->exists(qMax(d->pos, 0)); }
bool Recordset::bof() const { return !d || !d->exists(0) || d->pos < 0; }

void Recordset::moveFirst() { moveTo(0); }

void Recordset::moveNext()
{
    if (!d)
        return;
    if (d->onDeleted)
        d->onDeleted = false;
    else if (d->pos < 0 || d->exists(d->pos))
        ++d->pos;
    d->notify(Change::CurrentRow);
}

void Recordset::moveTo(int position)
{
    if (!d)
        return;
    d->onDeleted = false;
    d->pos = position < 0 ? -1 : d->exists(position) ? position : qMin(position, d->rows());
    d->notify(Change::CurrentRow);
}

QString Recordset::value(const QString &field) const
{
    return d && d->hasCurrent() ? valueAt(d->pos, field) : QString();
}

QString Recordset::valueAt(int row, const QString &field) const
{
    return valueAt(row, fieldIndex(field));
}

QString Recordset::valueAt(int row, int field) const
{
    const QVariant *cells = nullptr;
    if (!d || field < 0 || field >= d->fields.size() || !d->row(row, nullptr, &cells))
        return QString();
    return cells[field].toString();
}

bool Recordset::setIndex(const QString &indexName, Error *error)
{
    clear(error);
    if (!d || !d->writable(error))
        return d ? false : fail(error, ObjectClosed, QStringLiteral("Aucune table n'est ouverte."));
    QStringList columns = d->columnsOfIndex(indexName);
    if (columns.isEmpty() && hasField(indexName))
        columns << indexName;
    QVector<int> fields;
    for (const QString &column : columns)
        if (fieldIndex(column) >= 0)
            fields << fieldIndex(column);
    if (fields.isEmpty())
        return fail(error, MissingIndex,
                    QStringLiteral("« %1 » n'est pas un index de la table « %2 ».").arg(indexName, d->table));
    d->indexFields = fields;
    return true;
}

bool Recordset::seek(const QString &comparison, const QVariant &key)
{
    if (!d || d->indexFields.isEmpty() || comparison != QLatin1String("="))
        return false;
    // The key is compared here rather than in SQL: text compares without
    // regard to case beyond ASCII, and a number with digits as well.
    d->noMatch = true;
    if (!d->readable())
        return false;
    QSqlQuery query(d->connection->handle());
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY _rowid_")
                   .arg(quotedName(d->fields.at(d->indexFields.first())), quotedName(d->table)));
    for (int row = 0; query.next(); ++row) {
        if (keyEquals(query.value(0), key)) {
            d->noMatch = false;
            d->onDeleted = false;
            d->pos = row;
            d->notify(Change::CurrentRow);
            return true;
        }
    }
    return false;
}

bool Recordset::noMatch() const { return d && d->noMatch; }

void Recordset::addNew()
{
    if (!d)
        return;
    d->adding = true;
    d->newValues = QVector<QVariant>(d->fields.size());
    d->newSet = QVector<bool>(d->fields.size(), false);
}

void Recordset::setValue(const QString &field, const QVariant &value, Error *error)
{
    clear(error);
    if (!d || !d->adding) {
        fail(error, NotEditing, QStringLiteral("Aucune ligne n'est en cours d'ajout."));
        return;
    }
    const int index = fieldIndex(field);
    if (index < 0) {
        fail(error, MissingField,
             QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(field, d->table));
        return;
    }
    d->newValues[index] = value;
    d->newSet[index] = true;
}

bool Recordset::update(Error *error)
{
    clear(error);
    if (!d || !d->adding)
        return fail(error, NotEditing, QStringLiteral("Aucune ligne n'est en cours d'ajout."));
    if (!d->writable(error))
        return false;
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < d->fields.size(); ++i) {
        if (d->newSet.at(i)) {
            columns << d->fields.at(i);
            values << d->newValues.at(i);
        }
    }
    // A refused row stays started, so that the caller may try the update again.
    if (!insertInto(*d->connection, d->table, columns, values, error))
        return false;
    d->adding = false;
    d->reread();
    d->notify(Change::Rows);
    return true;
}

void Recordset::cancelUpdate()
{
    if (d)
        d->adding = false;
}

bool Recordset::deleteCurrent(Error *error, const QStringList &unchangedFields)
{
    clear(error);
    if (!d || !d->writable(error))
        return d ? false : fail(error, ObjectClosed, QStringLiteral("Aucune table n'est ouverte."));
    if (!d->hasCurrent())
        return fail(error, NoCurrentRecord, QStringLiteral("Aucune ligne n'est sélectionnée."));
    qint64 rowid = 0;
    const QVariant *cells = nullptr;
    if (!d->row(d->pos, &rowid, &cells))
        return fail(error, NoCurrentRecord, QStringLiteral("La ligne sélectionnée ne peut pas être lue."));
    // The row id alone is not enough: SQLite gives a freed row id to the
    // next row stored, so the row must still hold what was read from it.
    QString sql = QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quotedName(d->table));
    QVariantList read{rowid};
    for (const QString &field : unchangedFields) {
        const int index = fieldIndex(field);
        if (index < 0)
            return fail(error, MissingField,
                        QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(field, d->table));
        sql += QStringLiteral(" AND %1 IS ?").arg(quotedName(d->fields.at(index)));
        read << cells[index];
    }
    QSqlQuery query(d->connection->handle());
    query.prepare(sql);
    for (const QVariant &value : read)
        query.addBindValue(value);
    if (!query.exec())
        return failFromSql(error, query.lastError(), d->connection->fileName);
    if (query.numRowsAffected() < 1)
        return fail(error, RowChanged,
                    QStringLiteral("La ligne a été supprimée ou modifiée entre-temps dans la table « %1 ».")
                        .arg(d->table));
    d->reread();
    d->onDeleted = true;
    d->notify(Change::Rows);
    return true;
}

int Recordset::addObserver(Observer observer)
{
    if (!d)
        return 0;
    const int id = d->nextObserver++;
    d->observers.append({id, std::move(observer)});
    return id;
}

void Recordset::removeObserver(int id)
{
    if (!d)
        return;
    for (int i = 0; i < d->observers.size(); ++i)
        if (d->observers.at(i).first == id) {
            d->observers.remove(i);
            return;
        }
}

} // namespace orv::db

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
#include <limits>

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
    // Qt turns SQLite's extended result codes on: the low byte is the primary code.
    const int engineCode = sqlError.nativeErrorCode().toInt();
    switch (engineCode & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        code = FileInUse;
        break;
    case 8:  // SQLITE_READONLY
        // SQLITE_READONLY_DBMOVED: another file now stands under the name
        // this connection opened; SQLite refuses to write the one it holds.
        code = engineCode == 1032 ? FileReplaced : ReadOnly;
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
        {FileReplaced, "Le fichier « %1 » a été remplacé par un autre depuis qu'il a été ouvert : rien ne peut y "
                       "être enregistré avant qu'il soit ouvert de nouveau"},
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

namespace {
int lockWait = 5000;
} // namespace

void setLockWait(int milliseconds)
{
    lockWait = milliseconds;
}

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
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(lockWait));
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
constexpr qint64 LowestRowid = std::numeric_limits<qint64>::min();
constexpr qint64 HighestRowid = std::numeric_limits<qint64>::max();

// The characters that equal others without regard to case, by their case
// folding, each with all of them ("k": "kK" and the Kelvin sign), as QString
// compares them: character by character, each case-folded.
const QHash<char16_t, QString> &sameWithoutCase()
{
    static const QHash<char16_t, QString> groups = [] {
        QHash<char16_t, QString> byFold;
        for (char32_t u = 1; u <= 0xFFFF; ++u) {
            const QChar c{char16_t(u)};
            const QChar folded = c.toCaseFolded();
            if (c.isSurrogate() || folded == c)
                continue;
            QString &group = byFold[folded.unicode()];
            if (group.isEmpty())
                group += folded;
            group += c;
        }
        return byFold;
    }();
    return groups;
}

// A GLOB pattern that every text starting with the prefix without regard to
// case matches: each letter stands as the set of its case forms (SQLite's
// LIKE ignores the case of ASCII letters only), a character beyond the
// first plane as any character. A text that matches is checked afterwards.
QString startsWithPattern(const QString &prefix)
{
    QString pattern;
    for (int i = 0; i < prefix.size(); ++i) {
        const QChar c = prefix.at(i);
        if (c.isLowSurrogate() && i > 0 && prefix.at(i - 1).isHighSurrogate())
            continue;
        const QString forms = c.isSurrogate() ? QString() : sameWithoutCase().value(c.toCaseFolded().unicode());
        if (c.isSurrogate())
            pattern += QLatin1Char('?');
        else if (forms.size() > 1)
            pattern += QLatin1Char('[') + forms + QLatin1Char(']');
        else if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            pattern += QLatin1Char('[') + c + QLatin1Char(']');
        else
            pattern += c;
    }
    return pattern + QLatin1Char('*');
}
} // namespace

struct Recordset::Impl {
    std::shared_ptr<Connection> connection;
    QString table;
    QStringList fields;
    QHash<QString, int> fieldByName; // folded name -> position
    bool open = false;
    // How many rows, and the last row id among them, counted when first
    // asked for and again after each change made here; end is -1 until then.
    // Rows stored since by another program come after lastRowid and stay out.
    int end = -1;
    qint64 lastRowid = HighestRowid;
    int pos = -1;
    bool onDeleted = false; // the current row was deleted; pos holds the row after it

    struct Page {
        QVector<qint64> rowids;
        QVector<QVariant> cells; // row after row, fields.size() cells each
        quint64 used = 0;
    };
    QHash<int, Page> pages;
    // The first and last row ids of each page read, kept once the page is
    // dropped: a page is read on from the nearest of them, or from the first
    // or the last row, so that a read never steps through more rows than lie
    // between (the end of a large table is read at once).
    QMap<int, QPair<qint64, qint64>> bounds;
    quint64 uses = 0;

    // The current row as it was read when it became current.
    struct Current {
        bool read = false;
        qint64 rowid = 0;
        QVector<QVariant> cells;
    } current;

    // The failure of the last read, until retryReads().
    Error readError;

    QVector<int> indexFields;
    bool noMatch = false;

    bool adding = false;
    QVector<QVariant> newValues;
    QVector<bool> newSet;

    QVector<QPair<int, Observer>> observers;
    int nextObserver = 1;

    bool readable() const { return open && connection && connection->open; }
    bool canRead() const { return readable() && !readError; }

    bool writable(Error *error) const
    {
        if (!readable())
            return fail(error, ObjectClosed, QStringLiteral("La table « %1 » n'est plus ouverte.").arg(table));
        return true;
    }

    void notify(Change change)
    {
        const auto current = observers; // an observer may remove itself
        for (const auto &entry : current)
            entry.second(change);
    }

    // Keeps why a read failed, so that no other read is tried until
    // retryReads(), and tells the observers once.
    bool readFailed(const QSqlQuery &query)
    {
        failFromSql(&readError, query.lastError(), connection->fileName);
        notify(Change::ReadFailed);
        return false;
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

    QSqlQuery prepared(const QString &sql) const
    {
        QSqlQuery query(connection->handle());
        query.setForwardOnly(true);
        query.prepare(sql);
        return query;
    }

    // Counts the rows and finds the last row id.
    bool count()
    {
        if (!canRead())
            return false;
        // Apart, each is quick: SQLite counts through the smallest index, and
        // finds the largest row id at the end of the table.
        QSqlQuery query = prepared(QStringLiteral("SELECT (SELECT count(*) FROM %1), (SELECT max(_rowid_) FROM %1)")
                                       .arg(quotedName(table)));
        if (!query.exec() || !query.next())
            return readFailed(query);
        end = query.value(0).toInt();
        lastRowid = query.value(1).isNull() ? LowestRowid : query.value(1).toLongLong();
        return true;
    }

    // The number of rows; when they cannot be counted, the rows read so far.
    int rows()
    {
        if (end < 0)
            count();
        if (end >= 0)
            return end;
        int read = 0;
        for (auto it = pages.cbegin(); it != pages.cend(); ++it)
            read = qMax(read, it.key() * PageRows + int(it->rowids.size()));
        return read;
    }

    // After a change made here: the rows are counted and read again as they are asked for.
    void reread()
    {
        pages.clear();
        bounds.clear();
        end = -1;
        lastRowid = HighestRowid;
        readError = Error{};
    }

    // Reads page k from the nearest place known: the page's own first and
    // last row ids when it was read before; else forwards from the page read
    // last before it (or the first row), or backwards from the page read
    // first after it (or the last row), whichever skips fewer rows.
    bool readPage(int k, Page *read)
    {
        const int first = k * PageRows;
        const int take = end >= 0 ? qMin(PageRows, end - first) : PageRows;
        if (take <= 0)
            return true;
        qint64 low = LowestRowid;
        qint64 high = lastRowid;
        int skip = first;
        bool back = false;
        const auto same = bounds.constFind(k);
        if (same != bounds.cend()) {
            low = same->first;
            high = same->second;
            skip = 0;
        } else {
            const auto after = bounds.upperBound(k);
            if (after != bounds.cbegin()) {
                const auto before = std::prev(after);
                low = before->second + 1;
                skip = (k - before.key() - 1) * PageRows;
            }
            int behind = -1;
            if (after != bounds.cend()) {
                high = after->first - 1;
                behind = (after.key() - k - 1) * PageRows;
            } else if (end >= 0) {
                behind = end - (first + take);
            }
            if (behind >= 0 && behind < skip) {
                back = true;
                skip = behind;
            }
        }
        QSqlQuery query = prepared(QStringLiteral("SELECT _rowid_, * FROM %1 WHERE _rowid_ BETWEEN ? AND ? "
                                                  "ORDER BY _rowid_ %2 LIMIT ? OFFSET ?")
                                       .arg(quotedName(table), back ? QStringLiteral("DESC") : QString()));
        query.addBindValue(low);
        query.addBindValue(high);
        query.addBindValue(take);
        query.addBindValue(skip);
        const int n = fields.size();
        read->cells.reserve(take * n);
        if (query.exec()) {
            while (query.next()) {
                read->rowids.append(query.value(0).toLongLong());
                for (int i = 1; i <= n; ++i)
                    read->cells.append(query.value(i));
            }
        }
        // A page cut short by a failure would pass for rows that are gone.
        if (failed(query))
            return readFailed(query);
        if (back) {
            // The rows came last first; each row's cells, once all are turned round, too.
            std::reverse(read->rowids.begin(), read->rowids.end());
            std::reverse(read->cells.begin(), read->cells.end());
            for (auto row = read->cells.begin(); row != read->cells.end(); row += n)
                std::reverse(row, row + n);
        }
        if (!read->rowids.isEmpty())
            bounds.insert(k, {read->rowids.first(), read->rowids.last()});
        return true;
    }

    // Page k of the rows, read when first asked for; null when it cannot be
    // read (the record set or its database closed since, or the file failing,
    // which readError then tells). No statement stays open between reads, so
    // the file is never held locked against another program's save.
    const Page *page(int k)
    {
        auto found = pages.find(k);
        if (found != pages.end()) {
            found->used = ++uses;
            return &*found;
        }
        if (!canRead())
            return nullptr;
        Page read;
        if (!readPage(k, &read))
            return nullptr;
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
        if (!inRange(index))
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

    // Whether the position is one of the rows. The rows of the first page
    // need no count: a table opens, and its first row becomes current,
    // without one.
    bool inRange(int index)
    {
        if (index < 0)
            return false;
        if (end < 0 && index < PageRows) {
            if (const Page *first = page(0))
                return index < first->rowids.size();
        }
        return index < rows();
    }

    bool exists(int index) { return row(index, nullptr, nullptr); }

    bool hasCurrent() { return !onDeleted && inRange(pos); }

    // Takes the current row as it now stands in the table.
    void capture()
    {
        current = Current{};
        qint64 rowid = 0;
        const QVariant *cells = nullptr;
        if (onDeleted || !row(pos, &rowid, &cells))
            return;
        current.read = true;
        current.rowid = rowid;
        current.cells = QVector<QVariant>(cells, cells + fields.size());
    }

    // The current row as taken when it became current (or now, when it could not be read then).
    const Current *currentRow()
    {
        if (!hasCurrent())
            return nullptr;
        if (!current.read)
            capture();
        return current.read ? &current : nullptr;
    }

    void moveTo(int position)
    {
        onDeleted = false;
        pos = position < 0 ? -1 : inRange(position) ? position : qMin(position, rows());
        capture();
        notify(Change::CurrentRow);
    }

    qint64 countBetween(qint64 low, qint64 high, bool *ok)
    {
        QSqlQuery query =
            prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE _rowid_ BETWEEN ? AND ?").arg(quotedName(table)));
        query.addBindValue(low);
        query.addBindValue(high);
        *ok = query.exec() && query.next();
        if (!*ok)
            readFailed(query);
        return query.value(0).toLongLong();
    }

    // The position of the row whose row id is given, counted from the
    // nearest row whose position is known: the first row of a page read, or
    // the end.
    int positionOf(qint64 rowid)
    {
        int belowPos = 0;
        qint64 below = LowestRowid;
        int abovePos = -1;
        qint64 above = HighestRowid;
        for (auto it = bounds.cbegin(); it != bounds.cend(); ++it) {
            if (it->first <= rowid && it->first >= below) {
                below = it->first;
                belowPos = it.key() * PageRows;
            } else if (it->first > rowid && it->first < above) {
                above = it->first;
                abovePos = it.key() * PageRows;
            }
        }
        if (abovePos < 0 && end >= 0 && lastRowid < HighestRowid) {
            above = lastRowid + 1;
            abovePos = end;
        }
        bool ok = false;
        // Distances in row ids, which stand for distances in rows.
        if (abovePos >= 0 && quint64(above) - quint64(rowid) < quint64(rowid) - quint64(below)) {
            const qint64 between = countBetween(rowid, above - 1, &ok);
            return ok ? abovePos - int(between) : -1;
        }
        const qint64 between = countBetween(below, rowid - 1, &ok);
        return ok ? belowPos + int(between) : -1;
    }

    // The first row id from low to high whose field starts with the prefix.
    bool firstMatch(int field, const QString &prefix, qint64 low, qint64 high, qint64 *found)
    {
        if (!canRead() || low > high)
            return false;
        QSqlQuery query = prepared(QStringLiteral("SELECT _rowid_, %2 FROM %1 WHERE _rowid_ BETWEEN ? AND ? "
                                                  "AND %2 GLOB ? ORDER BY _rowid_")
                                       .arg(quotedName(table), quotedName(fields.at(field))));
        query.addBindValue(low);
        query.addBindValue(high);
        query.addBindValue(startsWithPattern(prefix));
        if (query.exec()) {
            while (query.next()) {
                if (query.value(1).toString().startsWith(prefix, Qt::CaseInsensitive)) {
                    *found = query.value(0).toLongLong();
                    return true;
                }
            }
        }
        if (failed(query))
            readFailed(query);
        return false;
    }

    int find(int field, const QString &prefix, int from)
    {
        const int total = rows();
        if (field < 0 || field >= fields.size() || total == 0)
            return -1;
        qint64 start = 0;
        if (!row(qBound(0, from, total - 1), &start, nullptr))
            return -1;
        qint64 found = 0;
        if (firstMatch(field, prefix, start, lastRowid, &found)
            || (canRead() && firstMatch(field, prefix, LowestRowid, start - 1, &found)))
            return positionOf(found);
        return -1;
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
        // The first row is read and current: it stays readable should the
        // database close. A table whose rows cannot be read is told now, not
        // shown as a table without rows. The rows are counted only when
        // first asked for (a grid shown over them): counting a long table
        // takes tens of milliseconds, which a list opened hidden is spared.
        if (!page(0)) {
            open = false;
            return fail(error, readError.code, readError.message);
        }
        moveTo(0);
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
bool Recordset::counted() const { return !d || d->end >= 0; }
int Recordset::position() const { return d && d->hasCurrent() ? d->pos : -1; }
bool Recordset::eof() const { return !d || !d->exists(qMax(d->pos, 0)); }
bool Recordset::bof() const { return !d || !d->exists(0) || d->pos < 0; }

void Recordset::moveFirst() { moveTo(0); }

void Recordset::moveNext()
{
    if (!d)
        return;
    if (d->onDeleted)
        d->moveTo(d->pos);
    else
        d->moveTo(d->pos < 0 || d->exists(d->pos) ? d->pos + 1 : d->pos);
}

void Recordset::moveTo(int position)
{
    if (d)
        d->moveTo(position);
}

QString Recordset::value(const QString &field) const
{
    const int index = fieldIndex(field);
    const Impl::Current *current = d ? d->currentRow() : nullptr;
    return current && index >= 0 ? current->cells.at(index).toString() : QString();
}

bool Recordset::currentRead() const
{
    return d && d->currentRow();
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
    if (!d->canRead() || d->rows() == 0)
        return false;
    QSqlQuery query = d->prepared(QStringLiteral("SELECT %2 FROM %1 WHERE _rowid_ <= ? ORDER BY _rowid_")
                                      .arg(quotedName(d->table), quotedName(d->fields.at(d->indexFields.first()))));
    query.addBindValue(d->lastRowid);
    query.exec();
    for (int row = 0; query.next(); ++row) {
        if (keyEquals(query.value(0), key)) {
            d->noMatch = false;
            d->moveTo(row);
            return true;
        }
    }
    return false;
}

bool Recordset::noMatch() const { return d && d->noMatch; }

int Recordset::findRow(int field, const QString &prefix, int from) const
{
    return d ? d->find(field, prefix, from) : -1;
}

Error Recordset::readFailure() const
{
    return d ? d->readError : Error{};
}

bool Recordset::retryReads()
{
    if (!d || !d->readError)
        return false;
    d->readError = Error{};
    return true;
}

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
    const Impl::Current *current = d->currentRow();
    if (!current)
        return d->readError ? fail(error, d->readError.code, d->readError.message)
                            : fail(error, NoCurrentRecord, QStringLiteral("La ligne sélectionnée ne peut pas être lue."));
    // The row id alone is not enough: SQLite gives a freed row id to the
    // next row stored, so the row must still hold what was read from it.
    QString sql = QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quotedName(d->table));
    QVariantList read{current->rowid};
    for (const QString &field : unchangedFields) {
        const int index = fieldIndex(field);
        if (index < 0)
            return fail(error, MissingField,
                        QStringLiteral("Le champ « %1 » est introuvable dans la table « %2 ».").arg(field, d->table));
        sql += QStringLiteral(" AND %1 IS ?").arg(quotedName(d->fields.at(index)));
        read << current->cells.at(index);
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
    d->current = Impl::Current{};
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

#include "platform/core/Recordset.h"

#include "platform/core/Connection.h"
#include "platform/core/SqlNames.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <limits>

namespace orv::db {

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

// Bytes bound as a blob, the empty ones too: Qt binds a null byte array as NULL.
QVariant asBlob(const QByteArray &bytes)
{
    return bytes.isNull() ? QVariant(QByteArray("", 0)) : QVariant(bytes);
}
} // namespace

struct Recordset::Impl {
    std::shared_ptr<Connection> connection;
    QString table;
    QStringList fields;
    QHash<QString, int> fieldByName; // folded name -> position
    // What a page reads of each row after its row id: the fields, by name,
    // then the bytes each text field is stored as. By name, since another
    // program may add columns to the table, drop some, or make it anew in
    // another order, under an open record set.
    QString pageColumns;
    // The last row id when the record set was opened: the rows stored since
    // (by the program's own save as by another program) come after it and
    // stay out, so that the record set holds the rows the table held then.
    // Lowered when the row that held it is deleted here, since SQLite gives
    // the next row stored the row id after the largest one left.
    qint64 lastRowid = HighestRowid;
    // How many of those rows are left, counted when first asked for and
    // again after each change made here; -1 until then.
    int end = -1;
    int pos = -1;
    bool onDeleted = false; // the current row was deleted; pos holds the row after it

    struct Page {
        QVector<qint64> rowids;
        QVector<QVariant> cells; // row after row, fields.size() cells each
        // The bytes a text cell was stored as, by the cell's place in cells,
        // where they are not the UTF-8 of the text it reads as: a text
        // written in another code page (SQLite reads a lone byte from 0x80
        // to 0xBF as the character of that code, and other bytes that are
        // not UTF-8 as U+FFFD). Kept for the check that a row is unchanged.
        QHash<int, QByteArray> bytes;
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
        QHash<int, QByteArray> bytes; // by field, as Page::bytes
    } current;

    // The failure of the last read, until retryReads().
    Error readError;

    QVector<QPair<int, Observer>> observers;
    int nextObserver = 1;

    bool readable() const { return connection->open; }

    // Whether a read may be tried: the database open, no read failed since
    // retryReads(), and the file opened again should it have gone for a
    // while (see connected).
    bool canRead()
    {
        if (!readable() || readError)
            return false;
        Error why;
        return connected(connection->handle(), connection->fileName, &why) || readFailed(why);
    }

    // A failure of this table's file.
    Error failure(int code) const { return Error(code, connection->fileName, table); }

    // The failure of a statement on the table. The table was there when the
    // record set was opened: a file that has none now was emptied under it,
    // which is a damaged file, not a table missing from a whole one. After a
    // failure of the file, the next statement opens it anew (see letGoAfter).
    Error failure(const QSqlQuery &query)
    {
        Error why = engineError(query.lastError(), connection->fileName, table);
        const QSqlDatabase db = connection->handle();
        if (why.code == MissingTable)
            checkNotEmptied(db, connection->fileName, &why);
        letGoAfter(db, why);
        return why;
    }

    // A field as the statements name it, qualified by its table: SQLite reads
    // a double-quoted name that no column bears as a text, so that a field
    // another program dropped would read as its own name, and a delete would
    // compare with that; qualified, it is a missing field (MissingField).
    QString column(int field) const
    {
        return quotedName(table) + QLatin1Char('.') + quotedName(fields.at(field));
    }

    bool writable(Error *error)
    {
        if (!readable())
            return fail(error, failure(ObjectClosed));
        Error why;
        return connected(connection->handle(), connection->fileName, &why) || fail(error, why);
    }

    void notify(Change change)
    {
        const auto current = observers; // an observer may remove itself
        for (const auto &entry : current)
            entry.second(change);
    }

    // Keeps why a read failed, so that no other read is tried until
    // retryReads(), and tells the observers once.
    bool readFailed(const Error &why)
    {
        fail(&readError, why);
        notify(Change::ReadFailed);
        return false;
    }
    bool readFailed(const QSqlQuery &query) { return readFailed(failure(query)); }

    void setFields(const QSqlRecord &record, int first)
    {
        fields.clear();
        fieldByName.clear();
        for (int i = first; i < record.count(); ++i) {
            fieldByName.insert(foldedName(record.fieldName(i)), fields.size());
            fields << record.fieldName(i);
        }
        QStringList named;
        QStringList bytes;
        for (int i = 0; i < fields.size(); ++i) {
            named << column(i);
            bytes << QStringLiteral("CASE WHEN typeof(%1) = 'text' THEN CAST(%1 AS BLOB) END").arg(column(i));
        }
        pageColumns = (named + bytes).join(QLatin1Char(','));
    }

    // Makes ready a statement that reads; a statement the engine refuses is
    // a failed read.
    bool prepare(QSqlQuery &query, const QString &sql)
    {
        query.setForwardOnly(true);
        return query.prepare(sql) || readFailed(query);
    }

    // The largest row id up to `below`, LowestRowid when there is none.
    bool findLastRowid(qint64 below)
    {
        // SQLite finds it at once, from the end of the table's row ids.
        QSqlQuery query(connection->handle());
        if (!prepare(query, QStringLiteral("SELECT max(_rowid_) FROM %1 WHERE _rowid_ <= ?").arg(quotedName(table))))
            return false;
        query.addBindValue(below);
        if (!query.exec() || !query.next())
            return readFailed(query);
        lastRowid = query.value(0).isNull() ? LowestRowid : query.value(0).toLongLong();
        return true;
    }

    // Counts the rows up to the last row id.
    bool count()
    {
        if (!canRead())
            return false;
        // All the rows less those stored since: SQLite counts all of them
        // through the smallest index, without reading them, and the rows
        // after the last row id are found from the end of the table, where
        // they are few. One statement reads both from one state of the file.
        QSqlQuery query(connection->handle());
        if (!prepare(query, QStringLiteral("SELECT (SELECT count(*) FROM %1) - "
                                           "(SELECT count(*) FROM %1 WHERE _rowid_ > ?)")
                                .arg(quotedName(table))))
            return false;
        query.addBindValue(lastRowid);
        if (!query.exec() || !query.next())
            return readFailed(query);
        end = query.value(0).toInt();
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
        QSqlQuery query(connection->handle());
        if (!prepare(query, QStringLiteral("SELECT _rowid_, %3 FROM %1 WHERE _rowid_ BETWEEN ? AND ? "
                                           "ORDER BY _rowid_ %2 LIMIT ? OFFSET ?")
                                .arg(quotedName(table), back ? QStringLiteral("DESC") : QString(), pageColumns)))
            return false;
        query.addBindValue(low);
        query.addBindValue(high);
        query.addBindValue(take);
        query.addBindValue(skip);
        const int n = fields.size();
        read->cells.reserve(take * n);
        QHash<int, QByteArray> bytes;
        if (query.exec()) {
            while (query.next()) {
                read->rowids.append(query.value(0).toLongLong());
                for (int i = 1; i <= n; ++i) {
                    const QVariant cell = query.value(i);
                    const QVariant stored = query.value(n + i);
                    if (!stored.isNull() && stored.toByteArray() != cell.toString().toUtf8())
                        bytes.insert(read->cells.size(), stored.toByteArray());
                    read->cells.append(cell);
                }
            }
        }
        // A page cut short by a failure would pass for rows that are gone.
        if (failed(query))
            return readFailed(query);
        const int rows = read->rowids.size();
        if (back) {
            // The rows came last first; each row's cells, once all are turned round, too.
            std::reverse(read->rowids.begin(), read->rowids.end());
            std::reverse(read->cells.begin(), read->cells.end());
            for (auto row = read->cells.begin(); row != read->cells.end(); row += n)
                std::reverse(row, row + n);
        }
        for (auto it = bytes.cbegin(); it != bytes.cend(); ++it) {
            const int row = it.key() / n;
            read->bytes.insert((back ? rows - 1 - row : row) * n + it.key() % n, it.value());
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

    // The row's row id, its cells and the bytes its texts were stored as
    // (see Page::bytes), by field; false when there is no such row or it
    // cannot be read.
    bool row(int index, qint64 *rowid, const QVariant **cells, QHash<int, QByteArray> *bytes = nullptr)
    {
        if (!inRange(index))
            return false;
        const Page *p = page(index / PageRows);
        const int i = index % PageRows;
        if (!p || i >= p->rowids.size())
            return false;
        const int n = fields.size();
        if (rowid)
            *rowid = p->rowids.at(i);
        if (cells)
            *cells = p->cells.constData() + i * n;
        for (auto it = p->bytes.cbegin(); bytes && it != p->bytes.cend(); ++it)
            if (it.key() / n == i)
                bytes->insert(it.key() % n, it.value());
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

    bool hasCurrent() { return !onDeleted && inRange(pos); }

    // Takes the current row as it now stands in the table.
    void capture()
    {
        current = Current{};
        qint64 rowid = 0;
        const QVariant *cells = nullptr;
        if (onDeleted || !row(pos, &rowid, &cells, &current.bytes))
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
        QSqlQuery query(connection->handle());
        *ok = prepare(query, QStringLiteral("SELECT count(*) FROM %1 WHERE _rowid_ BETWEEN ? AND ?")
                                 .arg(quotedName(table)));
        if (!*ok)
            return 0;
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
        QSqlQuery query(connection->handle());
        if (!prepare(query, QStringLiteral("SELECT _rowid_, %2 FROM %1 WHERE _rowid_ BETWEEN ? AND ? "
                                           "AND %2 GLOB ? ORDER BY _rowid_")
                                .arg(quotedName(table), column(field))))
            return false;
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
            return fail(error, failure(query));
        setFields(query.record(), 1);
        query.finish();
        // The first row is read and current: it stays readable should the
        // database close. A table whose rows cannot be read is told now, not
        // shown as a table without rows. The rows are counted only when
        // first asked for (a grid shown over them): counting a long table
        // takes tens of milliseconds, which a list opened hidden is spared.
        // Which rows they are is fixed now, by the last row id.
        if (!findLastRowid(HighestRowid) || !page(0)) {
            if (error)
                *error = readError; // recorded as it was read
            return false;
        }
        moveTo(0);
        return true;
    }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(const Recordset &) = default;
Recordset &Recordset::operator=(const Recordset &) = default;

Recordset Recordset::open(const std::shared_ptr<Connection> &connection, const QString &table, Error *error)
{
    auto impl = std::make_shared<Impl>();
    impl->connection = connection;
    impl->table = table;
    Recordset result;
    if (impl->load(error))
        result.d = impl;
    return result;
}

bool Recordset::isOpen() const { return d != nullptr; }
QStringList Recordset::fieldNames() const { return d ? d->fields : QStringList(); }

int Recordset::fieldIndex(const QString &field) const
{
    return d ? d->fieldByName.value(foldedName(field), -1) : -1;
}

int Recordset::recordCount() const { return d ? d->rows() : 0; }
bool Recordset::counted() const { return !d || d->end >= 0; }
int Recordset::position() const { return d && d->hasCurrent() ? d->pos : -1; }

void Recordset::moveFirst() { moveTo(0); }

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

bool Recordset::deleteCurrent(Error *error, const QStringList &unchangedFields)
{
    clear(error);
    if (!d)
        return fail(error, Error(ObjectClosed, QString()));
    if (!d->writable(error))
        return false;
    if (!d->hasCurrent())
        return fail(error, d->failure(NoCurrentRecord));
    const Impl::Current *current = d->currentRow();
    if (!current) {
        if (d->readError && error)
            *error = d->readError; // recorded as it was read
        return d->readError ? false : fail(error, d->failure(NoCurrentRecord));
    }
    // The row id alone is not enough: SQLite gives a freed row id to the
    // next row stored, so the row must still hold what was read from it.
    QString sql = QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(quotedName(d->table));
    QVariantList values{current->rowid};
    for (const QString &field : unchangedFields) {
        const int index = fieldIndex(field);
        if (index < 0) {
            Error missing = d->failure(MissingField);
            missing.field = field;
            return fail(error, missing);
        }
        const QString own = d->column(index);
        const QVariant read = current->cells.at(index);
        if (read.typeId() == QMetaType::QString && !read.isNull()) {
            // A text is compared by the bytes it was stored as when it was
            // read: the text read, bound back, may be other bytes (another
            // code page wrote it), and other bytes may read as the same text.
            sql += QStringLiteral(" AND typeof(%1) = 'text' AND CAST(%1 AS BLOB) = ?").arg(own);
            values << asBlob(current->bytes.value(index, read.toString().toUtf8()));
        } else if (read.typeId() == QMetaType::QByteArray) {
            // The engine gives an empty blob as a null byte array, which
            // bound back would be no blob but NULL.
            sql += QStringLiteral(" AND typeof(%1) = 'blob' AND %1 = ?").arg(own);
            values << asBlob(read.toByteArray());
        } else {
            sql += QStringLiteral(" AND %1 IS ?").arg(own);
            values << read;
        }
    }
    QSqlQuery query(d->connection->handle());
    if (!query.prepare(sql))
        return fail(error, d->failure(query));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return fail(error, d->failure(query));
    if (query.numRowsAffected() < 1)
        return fail(error, d->failure(RowChanged));
    const qint64 deleted = current->rowid;
    d->reread();
    // The rows stored since the record set was opened stay out, should the
    // next one take the row id of the row deleted.
    if (deleted == d->lastRowid)
        d->findLastRowid(deleted);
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

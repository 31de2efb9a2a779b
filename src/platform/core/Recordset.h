#pragma once

#include "platform/core/DatabaseError.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace orv::db {

struct Connection;

// The rows of one table, in the table's order, read from the file a page at
// a time as they are asked for, so that a table of any size opens at once;
// a current row; fields by name (any case). Copies share one record set, as
// object references do: a move through one copy moves them all. Made by
// Database::openTable.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &);
    Recordset &operator=(const Recordset &);

    bool isOpen() const;
    // The table's fields when the record set was opened, which it reads by
    // name whatever columns another program adds since; one that the table
    // loses since fails the reads (MissingField).
    QStringList fieldNames() const;
    // The position of a field in fieldNames(), or -1.
    int fieldIndex(const QString &field) const;

    // The rows of the record set: those the table held when it was opened,
    // less those deleted since. Rows stored meanwhile, by this program or
    // another, never join: a record set opened again holds them. The rows are
    // counted when first asked for, and again after a change made through the
    // record set; rows that another program deletes leave the rows that
    // follow them one place up from then on.
    int recordCount() const;
    // Whether recordCount() tells how many rows there are: false while the
    // file failing kept them from being counted (it then tells the rows read).
    bool counted() const;
    int position() const; // -1 when there is no current row
    void moveFirst();
    void moveTo(int position);

    // The current row's field as text ("" for a null field or no current
    // row), as the row was read when it became current: another program's
    // changes since do not alter it.
    QString value(const QString &field) const;
    // Whether the current row was read: false with no current row, or while
    // the file fails to give it (it is read at the first chance).
    bool currentRead() const;
    QString valueAt(int row, const QString &field) const;
    QString valueAt(int row, int fieldIndex) const;

    // The first row, from `from` to the last and then from the first on, whose
    // field starts with the prefix without regard to case, as an item view's
    // keyboard search compares texts; -1 when none does or the file cannot
    // be read. Reads only the rows it steps through, not the pages.
    int findRow(int field, const QString &prefix, int from) const;

    // A read that fails (a page, the count, a search) is not tried again
    // until retryReads(): a locked file then costs one wait, not one per row
    // asked for. Meanwhile rows not in memory read as empty, and
    // readFailure() tells why. retryReads() returns whether a read had failed.
    // A file emptied under the record set is damaged (NotADatabase), as is
    // one that other bytes replace; removed, it is missing (FileNotFound).
    // After such a failure of the file, the next read or delete opens it
    // again: a good file put back under its name is read.
    Error readFailure() const;
    bool retryReads();

    // Deletes the current row from the table, by the row id it had when it
    // became current, only while it still holds, in each of the fields
    // given, what was read from it then: a text the very bytes it was stored
    // as (whatever their encoding, even when other bytes would read the
    // same), a blob the same bytes (an empty one too), a number or an empty
    // field the same value of the same kind. When no such row is left
    // (another program deleted or changed it, and may have stored another
    // row under the same row id), nothing is deleted and the error is
    // RowChanged. There is then no current row until a move. A file emptied
    // under the record set is told damaged (NotADatabase), as a read tells
    // it, and a field the table lost is told missing (MissingField).
    bool deleteCurrent(Error *error, const QStringList &unchangedFields = {});

    // Told after every change of the current row or of the rows, and when a
    // read fails (once until retryReads()), which may be in the middle of a
    // read asked for by an observer.
    enum class Change { CurrentRow, Rows, ReadFailed };
    using Observer = std::function<void(Change)>;
    int addObserver(Observer observer);
    void removeObserver(int id);

private:
    friend class Database;
    // The table's rows over an open connection, the first one current. A
    // table whose rows cannot be read is the error, never a table without rows.
    static Recordset open(const std::shared_ptr<Connection> &connection, const QString &table, Error *error);

    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace orv::db

#pragma once

#include "platform/core/DatabaseError.h"
#include "platform/core/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace orv::db {

// How long a statement waits for another program's lock before it reports
// the file in use (FileInUse): 5 seconds unless changed.
void setLockWait(int milliseconds);

// One action of the user waits for another program's lock once at most:
// once a statement has waited for a lock and given up (FileInUse), the
// statements that follow, on any file, try it once without waiting, until
// the windows tell that the user began a new action. An action of several
// statements, or that opens a file twice, would otherwise wait the whole
// time at each of them before its failure is told.
void beginAction();

// ReadOnly opens a file that this program only reads: it works on a
// write-protected file or folder, and still never locks others out.
enum class OpenMode { ReadWrite, ReadOnly };

// A database file opened by name, relative to the current folder, shared with
// any other opening of the same file. A missing file is an error; the file is
// never created. Tables are those of the file's user: the engine's own tables
// (sqlite_master, sqlite_sequence...) are neither listed nor found.
class Database {
public:
    Database();
    ~Database();
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    static Database open(const QString &fileName, Error *error, OpenMode mode = OpenMode::ReadWrite);

    bool isOpen() const;
    // Closes the file; record sets opened from it keep the rows they read
    // but can neither write nor read any further row.
    void close();
    QString fileName() const;

    // Every table, in the order the file lists them. Empty when the file can
    // no longer be read (locked by another program, overwritten, damaged or
    // emptied since it was opened): the error then tells why.
    QStringList tableNames(Error *error = nullptr) const;
    // The database's own name for a table of tableNames(), matched without
    // regard to case (accented letters included); empty when the database
    // has no such table (MissingTable, naming the table asked for) or its
    // file cannot be read (the file's failure).
    QString resolveTable(const QString &name, Error *error = nullptr) const;

    // A record set over a table: its rows in the table's order, the first one
    // current. The rows are counted when first asked for, and read from the
    // file a page at a time as they are asked for. A file that fails is told
    // as it is, never as a missing table.
    Recordset openTable(const QString &name, Error *error) const;

    // Stores one row through one prepared INSERT, the values bound in the
    // order of the columns (matched without regard to case); a column left
    // out takes its default. The table's keys and checks decide: a row they
    // refuse comes back as the error (DuplicateKey, EmptyRequired, ...).
    bool insertRow(const QString &table, const QStringList &columns, const QVariantList &values, Error *error) const;

    // The values of the columns given (the key column first) of a row whose
    // key column holds the key, a number, whether stored as a number or as
    // digits: a column of no declared type keeps digits as text. The table and its columns are matched without regard
    // to case; a missing one is the error (MissingTable, or MissingField
    // naming the column). Empty when no row holds the key (a null key is
    // held by none, the table and its columns being checked all the same),
    // or on failure.
    QVariantList rowByKey(const QString &table, const QStringList &columns, const QVariant &key,
                          Error *error) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orv::db

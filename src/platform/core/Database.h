#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace orv::db {

// The refusals the windows tell apart, with the engine numbers they are known by.
enum ErrorCode {
    NoError = 0,
    // What is wrong with the file itself (see fileFailureText).
    FileNotFound = 3024,   // the database file does not exist
    IsFolder = 3044,       // the name is a folder's, not a file's
    FileInUse = 3045,      // another program holds the file locked
    ReadOnly = 3027,       // the file cannot be written
    FileReplaced = 3999,   // another file stands under the name since it was opened (no number of its own)
    NotADatabase = 3343,   // the file is damaged or is not a database
    AccessDenied = 3051,   // the file may not be opened
    DiskFull = 3026,       // no room left on the file's disk
    DiskError = 3043,      // the file could not be read or written
    // What the database refused.
    DuplicateKey = 3022,   // a unique key refused the row
    EmptyRequired = 3315,  // a required field left empty
    MissingTable = 3078,   // no such table in the database
    MissingField = 3265,   // no such column in the table
    MissingIndex = 3015,   // no such index on the table
    NoCurrentRecord = 3021,
    RowChanged = 3197,     // the row was deleted or changed by another program since it was read
    NotEditing = 3020,     // a field set or an update with no row started
    ObjectClosed = 3420,   // the database or the record set is closed
    OtherError = 3000
};

// A failure: its code and, for the user, its message (for a failure of the
// file itself, the text of fileFailureText).
struct Error {
    int code = NoError;
    QString message;
    explicit operator bool() const { return code != NoError; }
};

// What is wrong with a database file, told in French in one sentence that
// names the file: it is used by another program (busy or locked), is
// read-only, is damaged or is not a database, cannot be found, is a folder,
// may not be opened, or its disk is full or failing. The engine's own words,
// when it gave any, follow in brackets. Empty for a code that is not about the file
// (a refused row, a missing table).
QString fileFailureText(int code, const QString &fileName, const QString &engineText = QString());
// Whether the code tells what is wrong with the file itself.
bool isFileFailure(int code);

// How long a database opened from now on waits for another program's lock
// before it reports the file in use (FileInUse): 5 seconds unless changed.
void setLockWait(int milliseconds);

// Attribute bits of a table definition that belongs to the engine itself.
constexpr quint32 SystemObject = 0x80000002u;

struct TableDef {
    QString name;
    quint32 attributes = 0;
};

// Whether two table or column names are the same name: letter case is
// ignored, accented letters included ("études" is "Études").
bool sameName(const QString &a, const QString &b);
// Whether a cell holds the key that a seek looks for: a number matches the
// same number stored as digits too, a text matches without regard to case.
bool sameKey(const QVariant &cell, const QVariant &key);

class Recordset;

// ReadOnly opens a file that this program only reads: it works on a
// write-protected file or folder, and still never locks others out.
enum class OpenMode { ReadWrite, ReadOnly };

// A database file opened by name, relative to the current folder, shared with
// any other opening of the same file. A missing file is an error; the file is
// never created.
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

    // Every table, in the order the file lists them; the engine's own tables
    // carry SystemObject. Empty when the file can no longer be read (locked by
    // another program, overwritten, damaged or emptied since it was opened):
    // the error then tells why.
    QVector<TableDef> tableDefs(Error *error = nullptr) const;
    // The database's own name for a table, matched without regard to case
    // (accented letters included); empty when the database has no such table
    // (MissingTable) or its file cannot be read (the file's failure).
    QString resolveTable(const QString &name, Error *error = nullptr) const;

    // A table-type record set over a table: its rows in the table's order,
    // the first one current. The rows are counted when first asked for, and
    // read from the file a page at a time as they are asked for, so a table
    // of any size opens at once. A file that fails is told as it is, never as
    // a missing table.
    Recordset openTable(const QString &name, Error *error) const;

    // Stores one row through one prepared INSERT, the values bound in the
    // order of the columns (matched without regard to case); a column left
    // out takes its default. The table's keys and checks decide: a row they
    // refuse comes back as the error (DuplicateKey, EmptyRequired, ...).
    bool insertRow(const QString &table, const QStringList &columns, const QVariantList &values, Error *error) const;

    QSqlDatabase &connection();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Rows of one table, with a current row, field access by name (any case),
// index and seek, add and delete. Copies share one record set, as object
// references do: a move through one copy moves them all.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &);
    Recordset &operator=(const Recordset &);

    bool isOpen() const;
    // Closes the record set; the rows read stay readable, nothing more is read
    // and nothing can be written.
    void close();
    QString tableName() const;
    QStringList fieldNames() const;
    int fieldCount() const;
    // The position of a field in fieldNames(), or -1.
    int fieldIndex(const QString &field) const;
    bool hasField(const QString &field) const;

    // The rows of the record set: those the table held when they were first
    // asked for (counted again after a change made through the record set).
    // Rows that another program stores meanwhile join only then; rows it
    // deletes leave the rows that follow them one place up.
    int recordCount() const;
    // Whether recordCount() tells how many rows there are: false while the
    // file failing kept them from being counted (it then tells the rows read).
    bool counted() const;
    int position() const; // -1 when there is no current row
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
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

    // Index and seek with "=" on an index of the table, on "PrimaryKey" (the
    // table's primary key) or on a field; the key is compared with the index's
    // first field. Text compares without regard to case, a number with a field
    // holding that number as a number or as digits. The first row in table
    // order that matches becomes current; a seek that finds nothing sets
    // noMatch() and leaves the current row where it was.
    bool setIndex(const QString &indexName, Error *error);
    bool seek(const QString &comparison, const QVariant &key);
    bool noMatch() const;

    // The first row, from `from` to the last and then from the first on, whose
    // field starts with the prefix without regard to case, as an item view's
    // keyboard search compares texts; -1 when none does or the file cannot
    // be read. Reads only the rows it steps through, not the pages.
    int findRow(int field, const QString &prefix, int from) const;

    // A read that fails (a page, the count, a search) is not tried again
    // until retryReads(): a locked file then costs one wait, not one per row
    // asked for. Meanwhile rows not in memory read as empty, and
    // readFailure() tells why. retryReads() returns whether a read had failed.
    Error readFailure() const;
    bool retryReads();

    // AddNew, then setValue for each field, then update() to store the row
    // (it joins the end of the record set; the current row does not change).
    void addNew();
    void setValue(const QString &field, const QVariant &value, Error *error);
    bool update(Error *error);
    void cancelUpdate();
    // Deletes the current row from the table, by the row id it had when it
    // became current, only while it still holds, in each of the fields
    // given, what was read from it then; when no such row is left (another
    // program deleted or changed it, and may have stored another row under
    // the same row id), nothing is deleted and the error is RowChanged. There
    // is then no current row until a move; moveNext() goes to the row that
    // followed it.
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
    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace orv::db

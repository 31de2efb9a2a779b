#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

namespace orv::db {

// The refusals the windows tell apart, with the engine numbers they are known by.
enum ErrorCode {
    NoError = 0,
    FileNotFound = 3024,   // the database file does not exist
    DuplicateKey = 3022,   // a unique key refused the row
    EmptyRequired = 3315,  // a required field left empty
    MissingTable = 3078,   // no such table in the database
    MissingField = 3265,   // no such column in the table
    NoCurrentRecord = 3021,
    OtherError = 3000
};

struct Error {
    int code = NoError;
    QString message;
    explicit operator bool() const { return code != NoError; }
};

// Attribute bit of a table definition that belongs to the engine itself.
constexpr quint32 SystemObject = 0x80000002u;

struct TableDef {
    QString name;
    quint32 attributes = 0;
};

class Recordset;

// A database file opened by name, relative to the current folder, shared.
// A missing file is an error; the file is never created.
class Database {
public:
    Database();
    ~Database();
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    static Database open(const QString &fileName, Error *error);

    bool isOpen() const;
    void close();
    QString fileName() const;

    QVector<TableDef> tableDefs() const;
    // The database's own name for a table, matched without regard to case
    // (accented letters included); empty when the database has no such table.
    QString resolveTable(const QString &name) const;

    // A table-type record set over a table: every row in the table's order.
    Recordset openTable(const QString &name, Error *error) const;

    QSqlDatabase &connection();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Rows of one table, with a current row, field access by name (any case),
// index and seek, add, update and delete.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset &);
    Recordset &operator=(const Recordset &);

    bool isOpen() const;
    void close();
    QString tableName() const;
    QStringList fieldNames() const;

    int recordCount() const;
    int position() const; // -1 when there is no current row
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void moveTo(int position);

    // The current row's field as text ("" for a null field or no current row).
    QString value(const QString &field) const;
    QString valueAt(int row, const QString &field) const;
    bool hasField(const QString &field) const;

    // Index and seek with "=" on an indexed field (the primary key when the name is "PrimaryKey").
    bool setIndex(const QString &indexName, Error *error);
    bool seek(const QString &comparison, const QVariant &key);
    bool noMatch() const;

    void addNew();
    void setValue(const QString &field, const QVariant &value, Error *error);
    bool update(Error *error);   // stores the row started by addNew()
    void cancelUpdate();
    bool deleteCurrent(Error *error);

private:
    friend class Database;
    struct Impl;
    std::shared_ptr<Impl> d;
};

} // namespace orv::db

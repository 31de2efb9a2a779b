#pragma once

#include "platform/core/Database.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTableView>
#include <QVector>

namespace orv {

class TextBox;

// A data control: a database file and a record source (a table name) opened
// by refresh(), or a record set handed over at run time; a current row; text
// boxes bound to fields, which show the current row's fields (empty with no
// current row) and are never written back to the table. The boxes follow the
// record set however it moves, also through another copy of it.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject *parent, const QString &name);
    ~DataControl() override;

    void setDatabaseName(const QString &fileName) { m_databaseName = fileName; }
    QString databaseName() const { return m_databaseName; }
    void setRecordSource(const QString &table) { m_recordSource = table; }
    QString recordSource() const { return m_recordSource; }

    // Opens the database (shared; again only when its name changed) and reads
    // the record source, if any, with its first row current. On failure the
    // control is left empty and the error says why.
    bool refresh(db::Error *error);
    // Replaces the record set (the database it came from may be closed after;
    // the rows it read stay shown).
    void setRecordset(const db::Recordset &recordset);
    db::Recordset &recordset() { return m_recordset; }
    const db::Recordset &recordset() const { return m_recordset; }
    // The open database behind refresh() (its table definitions, for instance).
    const db::Database &database() const { return m_database; }

    // Every row of the record set.
    int rowCount() const;
    int currentRow() const; // -1 when there is no current row
    // Whether there is a current row that could not be read from the file (see readFailed).
    bool currentRowUnread() const;
    void setCurrentRow(int row);
    void moveFirst();
    // Deletes the current row from its table, only while it still holds what
    // the fields given show (else the error is RowChanged and nothing is
    // deleted), then makes the first row current (none when the table is left
    // empty).
    bool deleteCurrent(db::Error *error, const QStringList &unchangedFields = {});
    QString value(int row, const QString &field) const;
    QString currentValue(const QString &field) const;
    QStringList fieldNames() const;
    // The first row from `from` on, wrapping to the first, whose field (by
    // its position) starts with the prefix without regard to case; -1 if none.
    int findRow(int field, const QString &prefix, int from) const;
    // Lets the record set read from the file again after a failed read, at
    // each new action of the user; the bound boxes then show the current row
    // if it could not be read before, and rows that could not be counted are
    // counted again (rowsReset).
    void retryReads();

    // The box shows the field of the current row from now on.
    void bind(TextBox *box, const QString &field);
    // Lets go of the record set and closes the database; bound boxes keep their texts.
    void close();

signals:
    // The rows changed (new record set, a row added or deleted).
    void rowsReset();
    void currentRowChanged(int row);
    // Rows could not be read from the file (locked by another program,
    // damaged...): told once until retryReads(), and only after the event in
    // which the read failed, so that a window may show a message box then.
    void readFailed(const db::Error &error);

private:
    void attach(const db::Recordset &recordset);
    void detach();
    void recordsetChanged(db::Recordset::Change change);
    void showCurrent();

    QString m_databaseName;
    QString m_recordSource;
    db::Database m_database;
    db::Recordset m_recordset;
    int m_observer = 0;
    QVector<QPair<QPointer<TextBox>, QString>> m_bindings;
};

// One column of a grid: its heading and the field it shows (any case).
struct GridColumn {
    QString caption;
    QString field;
};

// A read-only grid over a data control: one column per listed field (every
// field of the record set when the list is empty, rebuilt with each new record
// set), headed by the names as given; the selected row is the data control's
// current row, and the other way round. The grid spans every row from its
// first show but reads only the rows it shows, so that a table of any size
// shows at once, is never read whole, and every row is within reach of the
// scroll bar and the keys. Typing the start of a text selects the next row, in
// the whole table, whose cell in the current column starts with it.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(QWidget *parent, const QString &name, DataControl *data, const QStringList &columns = {});
    DataGrid(QWidget *parent, const QString &name, DataControl *data, const QVector<GridColumn> &columns);
    // Rebuild the columns from the data control's fields (after a new record source).
    void rebind(const QStringList &columns = {});
    void setColumns(const QVector<GridColumn> &columns);
    DataControl *dataControl() const { return m_data; }

    void keyboardSearch(const QString &search) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showDataRow(int row);
    void viewRowChanged(const QModelIndex &current);

    DataControl *m_data;
    class Model;
    Model *m_model;
    bool m_syncing = false;
    QString m_typed;
    QElapsedTimer m_typedTime;
};

} // namespace orv

#pragma once

#include "platform/core/Database.h"

#include <QObject>
#include <QPointer>
#include <QTableView>
#include <QVector>

namespace orv {

class TextBox;

// A data control: a database file and a record source (a table name) opened
// by refresh(), or a record set handed over at run time; a current row; text
// boxes bound to fields, which show the current row's fields (empty with no
// current row) and are never written back to the table.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject *parent, const QString &name);

    void setDatabaseName(const QString &fileName) { m_databaseName = fileName; }
    QString databaseName() const { return m_databaseName; }
    void setRecordSource(const QString &table) { m_recordSource = table; }
    QString recordSource() const { return m_recordSource; }

    // Opens the database (shared) and reads the record source; on failure the
    // control is left empty and the error says why.
    bool refresh(db::Error *error);
    // Replaces the record set (the database it came from may be closed after).
    void setRecordset(const db::Recordset &recordset);
    db::Recordset &recordset() { return m_recordset; }
    // The open database behind refresh() (its table definitions, for instance).
    const db::Database &database() const { return m_database; }

    int rowCount() const;
    int currentRow() const;
    void setCurrentRow(int row);
    void moveFirst();
    bool deleteCurrent(db::Error *error);
    QString value(int row, const QString &field) const;
    QString currentValue(const QString &field) const;
    QStringList fieldNames() const;

    void bind(TextBox *box, const QString &field);
    void close();

signals:
    void rowsReset();
    void currentRowChanged(int row);

private:
    void showCurrent();

    QString m_databaseName;
    QString m_recordSource;
    db::Database m_database;
    db::Recordset m_recordset;
    QVector<QPair<QPointer<TextBox>, QString>> m_bindings;
};

// A read-only grid over a data control: one column per listed field (every
// field when the list is empty), headed by the field names as given; the
// selected row is the data control's current row.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(QWidget *parent, const QString &name, DataControl *data, const QStringList &columns = {});
    // Rebuild the columns from the data control's fields (after a new record source).
    void rebind(const QStringList &columns = {});
    DataControl *dataControl() const { return m_data; }

private:
    DataControl *m_data;
    class Model;
    Model *m_model;
};

} // namespace orv

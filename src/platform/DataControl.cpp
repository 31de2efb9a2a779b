/*
 * Ties one record set to a database file and table, to bound text boxes and to listeners through
 * signals. refresh() reopens the database only when needed and opens the table, and every new
 * record set goes through attach(). attach() moves the observer registration from the old set to
 * the new one, then reports a Rows change. recordsetChanged() is the single route for record set
 * changes: read failures are queued as readFailed, and other changes refresh the bound boxes and
 * announce the current row.
 */
#include "platform/DataControl.h"

#include "platform/Controls.h"

namespace orv {

DataControl::DataControl(QObject *parent, const QString &name)
    : QObject(parent)
{
    setObjectName(name);
}

DataControl::~DataControl()
{
    detach();
}

bool DataControl::refresh(db::Error *error)
{
    if (error)
        *error = db::Error{};
    // The database is reopened only when it is closed or its file name was changed. An empty
    // record set is attached first, so the old rows are let go before the database they came from
    // closes.
    if (!m_database.isOpen() || m_database.fileName() != m_databaseName) {
        attach(db::Recordset());
        m_database.close();
        m_database = db::Database::open(m_databaseName, error);
        // The open failed: the empty record set attached above stays, and open() filled in the
        // error.
        if (!m_database.isOpen())
            return false;
    }
    if (m_recordSource.isEmpty()) {
        attach(db::Recordset());
        return true;
    }
    const db::Recordset rows = m_database.openTable(m_recordSource, error);
    attach(rows);
    // If the table did not open, the record set returned is still attached, so the control shows
    // no rows.
    return rows.isOpen();
}

void DataControl::setRecordset(const db::Recordset &recordset)
{
    attach(recordset);
}

void DataControl::attach(const db::Recordset &recordset)
{
    // Detach before the assignment: the observer handle belongs to the old record set and must be
    // removed from it, not from the new one.
    detach();
    m_recordset = recordset;
    m_observer = m_recordset.addObserver([this](db::Recordset::Change change) { recordsetChanged(change); });
    // The new set is announced as if it had reported a Rows change itself, so grids reset and
    // boxes show its current row.
    recordsetChanged(db::Recordset::Change::Rows);
}

void DataControl::detach()
{
    if (m_observer)
        m_recordset.removeObserver(m_observer);
    m_observer = 0;
}

void DataControl::recordsetChanged(db::Recordset::Change change)
{
    if (change == db::Recordset::Change::ReadFailed) {
        // The read may have been asked for by a grid's paint: the failure is
        // told once that event is over.
        const db::Error error = m_recordset.readFailure();
        // The error is copied at once, so the signal carries it as it was when the read failed.
        QMetaObject::invokeMethod(this, [this, error] { emit readFailed(error); }, Qt::QueuedConnection);
        return;
    }
    if (change == db::Recordset::Change::Rows)
        emit rowsReset();
    // Every change except ReadFailed ends here, whether Rows or another kind.
    showCurrent();
    emit currentRowChanged(currentRow());
}

void DataControl::showCurrent()
{
    // A box's change handler may run here and bind or move in turn: work on a copy.
    const auto bindings = m_bindings;
    // Each box is held by a QPointer, so a box destroyed after bind() is null and is skipped.
    for (const auto &binding : bindings)
        if (binding.first)
            binding.first->setText(m_recordset.value(binding.second));
}

int DataControl::rowCount() const
{
    return m_recordset.recordCount();
}

int DataControl::currentRow() const
{
    return m_recordset.position();
}

bool DataControl::currentRowUnread() const
{
    return currentRow() >= 0 && !m_recordset.currentRead();
}

void DataControl::setCurrentRow(int row)
{
    // The record set is moved only for a different row, so a listener that echoes back the current
    // row causes no second move.
    if (row != currentRow())
        m_recordset.moveTo(row);
}

void DataControl::moveFirst()
{
    m_recordset.moveFirst();
}

bool DataControl::deleteCurrent(db::Error *error, const QStringList &unchangedFields)
{
    if (!m_recordset.deleteCurrent(error, unchangedFields))
        return false;
    m_recordset.moveFirst();
    return true;
}

QString DataControl::value(int row, const QString &field) const
{
    return m_recordset.valueAt(row, field);
}

QString DataControl::currentValue(const QString &field) const
{
    return m_recordset.value(field);
}

QStringList DataControl::fieldNames() const
{
    return m_recordset.fieldNames();
}

int DataControl::findRow(int field, const QString &prefix, int from) const
{
    return m_recordset.findRow(field, prefix, from);
}

void DataControl::retryReads()
{
    if (!m_recordset.retryReads())
        return;
    // Rows that were never counted call for a full Rows change so the grids recount them.
    // Otherwise only the boxes are refreshed, and currentRowChanged is not emitted.
    if (!m_recordset.counted())
        recordsetChanged(db::Recordset::Change::Rows);
    else
        showCurrent();
}

void DataControl::bind(TextBox *box, const QString &field)
{
    m_bindings.append({box, field});
    // The box is filled at once from the current row. Binding the same box twice adds a second
    // entry.
    box->setText(m_recordset.value(field));
}

void DataControl::close()
{
    detach();
    m_recordset = db::Recordset();
    m_database.close();
    emit rowsReset();
    // -1 is what currentRow() reports when there is no row.
    emit currentRowChanged(-1);
}

} // namespace orv

#include "platform/DataControl.h"

#include "platform/UserActions.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>

namespace orv {

// The data control's rows as a table: every row from the grid's first show,
// so that the scroll bar spans them all; a cell is read from the record set's
// pages when the grid shows it, and only the pages shown are read. A hidden
// grid holds no row until it is shown: counting a long table takes tens of
// milliseconds, and so does making room for a million rows in the grid's
// row heading, which a window that loads its list hidden is spared.
class DataGrid::Model : public QAbstractTableModel {
public:
    Model(QWidget *grid, DataControl *data)
        : QAbstractTableModel(grid), m_grid(grid), m_data(data)
    {
        connect(data, &DataControl::rowsReset, this, &Model::reset);
    }

    void setColumns(const QVector<GridColumn> &columns)
    {
        m_given = columns;
        reset();
    }

    void reset()
    {
        beginResetModel();
        matchFields();
        m_rows = m_grid->isVisible() ? m_data->rowCount() : -1;
        endResetModel();
    }

    // Whether the rows were counted: never while the grid is hidden.
    bool counted() const { return m_rows >= 0; }

    // The position in the record set of the field a column shows, or -1.
    int field(int column) const { return m_fields.value(column, -1); }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : qMax(m_rows, 0);
    }

    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_columns.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_data->recordset().valueAt(index.row(), field(index.column()));
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section >= m_columns.size())
            return QVariant();
        return m_columns.at(section).caption;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    // With no columns given, every field of the current record set, by its own name.
    void matchFields()
    {
        m_columns = m_given;
        if (m_columns.isEmpty())
            for (const QString &field : m_data->fieldNames())
                m_columns.append({field, field});
        m_fields.clear();
        for (const GridColumn &column : m_columns)
            m_fields.append(m_data->recordset().fieldIndex(column.field));
    }

    QWidget *m_grid;
    DataControl *m_data;
    int m_rows = -1;
    QVector<GridColumn> m_given;
    QVector<GridColumn> m_columns;
    QVector<int> m_fields;
};

namespace {

QVector<GridColumn> byFieldName(const QStringList &fields)
{
    QVector<GridColumn> columns;
    for (const QString &field : fields)
        columns.append({field, field});
    return columns;
}

} // namespace

DataGrid::DataGrid(QWidget *parent, const QString &name, DataControl *data, const QStringList &columns)
    : DataGrid(parent, name, data, byFieldName(columns))
{
}

DataGrid::DataGrid(QWidget *parent, const QString &name, DataControl *data, const QVector<GridColumn> &columns)
    : QTableView(parent), m_data(data), m_model(new Model(this, data))
{
    setObjectName(name);
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false); // Tab leaves the grid; the arrow keys move between cells
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setWordWrap(false);
    // After a read failed, the record set reads nothing more until the user
    // acts anew in the grid's window (a key, a click, the wheel) or the grid
    // is shown again (showEvent): a locked file then costs one wait per
    // action, however many rows the action shows.
    connect(UserActions::watch(), &UserActions::started, this, [this](QWidget *actedIn) {
        if (actedIn == window())
            m_data->retryReads();
    });

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { viewRowChanged(current); });
    connect(data, &DataControl::currentRowChanged, this, &DataGrid::showDataRow);
    setColumns(columns);
}

void DataGrid::rebind(const QStringList &columns)
{
    setColumns(byFieldName(columns));
}

void DataGrid::setColumns(const QVector<GridColumn> &columns)
{
    m_model->setColumns(columns);
    showDataRow(m_data->currentRow());
}

// As an item view's own keyboard search, but over every row of the table
// rather than over the rows a model holds: keys typed within the keyboard
// input interval extend the text sought; after a pause the search starts
// again from the row after the current one; the same key typed again and
// again steps through the rows that start with it. Texts compare without
// regard to case, accents counting.
void DataGrid::keyboardSearch(const QString &search)
{
    const int rows = m_model->rowCount(QModelIndex());
    if (rows == 0 || m_model->columnCount(QModelIndex()) == 0)
        return;
    const QModelIndex current = currentIndex();
    const bool timed = m_typedTime.isValid();
    const qint64 pause = timed ? m_typedTime.restart() : 0;
    if (!timed)
        m_typedTime.start();
    bool skipRow = false;
    if (search.isEmpty() || !timed || pause > QApplication::keyboardInputInterval()) {
        m_typed = search;
        skipRow = current.isValid();
    } else {
        m_typed += search;
    }
    const bool sameKey = m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size();
    if (sameKey)
        skipRow = true;
    const int column = current.isValid() ? current.column() : 0;
    int from = current.isValid() ? current.row() : 0;
    if (skipRow)
        from = from < rows - 1 ? from + 1 : 0;
    const int row = m_data->findRow(m_model->field(column), sameKey ? QString(m_typed.at(0)) : m_typed, from);
    if (row >= 0)
        setCurrentIndex(m_model->index(row, column));
}

void DataGrid::showEvent(QShowEvent *event)
{
    m_data->retryReads();
    if (!m_model->counted()) {
        m_model->reset();
        showDataRow(m_data->currentRow());
    }
    QTableView::showEvent(event);
}

void DataGrid::viewRowChanged(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    m_data->setCurrentRow(current.row());
}

void DataGrid::showDataRow(int row)
{
    m_syncing = true;
    if (row < 0 || row >= m_model->rowCount(QModelIndex()) || m_model->columnCount(QModelIndex()) == 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const int column = qMax(0, currentIndex().column());
        const QModelIndex index = m_model->index(row, qMin(column, m_model->columnCount(QModelIndex()) - 1));
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_syncing = false;
}

} // namespace orv

#include "platform/DataControl.h"

#include <QAbstractTableModel>
#include <QHeaderView>

namespace orv {

// The data control's rows as a table, fetched as the grid shows them: a
// screenful at first, the next one each time the grid scrolls to its last
// row (Qt asks through canFetchMore and fetchMore). Cells are read from the
// record set's pages on demand.
class DataGrid::Model : public QAbstractTableModel {
public:
    static constexpr int Batch = 32;

    Model(QObject *parent, DataControl *data)
        : QAbstractTableModel(parent), m_data(data)
    {
        connect(data, &DataControl::rowsReset, this, [this] {
            beginResetModel();
            matchFields();
            m_rows = m_data->availableRows(Batch);
            endResetModel();
        });
    }

    void setColumns(const QVector<GridColumn> &columns)
    {
        beginResetModel();
        m_given = columns;
        matchFields();
        m_rows = m_data->availableRows(qMax(m_rows, Batch));
        endResetModel();
    }

    // Grows the rows to include `row`, when the record set has it.
    void showUpTo(int row)
    {
        if (row >= m_rows)
            grow(row + 1);
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_rows;
    }

    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && m_data->availableRows(m_rows + 1) > m_rows;
    }

    void fetchMore(const QModelIndex &parent) override
    {
        if (!parent.isValid())
            grow(m_rows + Batch);
    }

    int columnCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : m_columns.size();
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_data->recordset().valueAt(index.row(), m_fields.value(index.column(), -1));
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

    void grow(int rows)
    {
        const int available = m_data->availableRows(rows);
        if (available <= m_rows)
            return;
        beginInsertRows(QModelIndex(), m_rows, available - 1);
        m_rows = available;
        endInsertRows();
    }

    DataControl *m_data;
    int m_rows = 0;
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

void DataGrid::viewRowChanged(const QModelIndex &current)
{
    if (m_syncing || !current.isValid())
        return;
    m_data->setCurrentRow(current.row());
}

void DataGrid::showDataRow(int row)
{
    m_syncing = true;
    if (row < 0 || m_model->columnCount(QModelIndex()) == 0) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        m_model->showUpTo(row);
        const int column = qMax(0, currentIndex().column());
        const QModelIndex index = m_model->index(row, qMin(column, m_model->columnCount(QModelIndex()) - 1));
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_syncing = false;
}

} // namespace orv

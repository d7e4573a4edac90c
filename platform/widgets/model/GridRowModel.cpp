// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridRowModel.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "Regional.h"

namespace vyn::widgets {

// Presents a source model to a table view through two translations: view columns go through
// m_columns, and view rows go either straight through or through m_rows, with m_inverse leading
// back. The source's signals drive it. Changes of structure drop the map and end in sourceReset,
// changed values are passed on cell by cell, and rows arriving under a map are only announced, so
// the owner of the map has to set a new one. Tick values of check columns live here, keyed by
// source row, so setting a new row map does not disturb them.
GridRowModel::GridRowModel(QObject *parent) : QAbstractTableModel(parent)
{}

void GridRowModel::setSourceModel(QAbstractItemModel *source)
{
    beginResetModel();
    // The handles are kept because most of these slots are lambdas, which cannot be named in a
    // disconnect. Without this step a replaced source would go on resetting this model and
    // inserting rows into it.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_source = source;
    m_dataSetModel = qobject_cast<DataSetModel *>(source);
    m_mapped = false;
    m_rows.clear();
    m_inverse.clear();
    m_layout.clear();
    m_checks.clear();
    if (source) {
        // Row and column numbers held here mean nothing once the source is rearranged, so map,
        // layout and ticks all go. sourceReset follows endResetModel because a slot may answer
        // with setRowMap, which opens a reset of its own and must not be nested in this one.
        auto reset = [this] {
            beginResetModel();
            m_mapped = false;
            m_rows.clear();
            m_inverse.clear();
            m_layout.clear();
            m_checks.clear();
            endResetModel();
            Q_EMIT sourceReset();
        };
        m_connections << connect(source, &QAbstractItemModel::modelReset, this, reset)
                      << connect(source, &QAbstractItemModel::layoutChanged, this, reset)
                      << connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                 [this](const QModelIndex &, int first, int last) {
                                     // Without a map the view rows are the source rows, so the
                                     // insertion is forwarded with the same numbers. Under a map
                                     // nothing is inserted here: the new rows have no view
                                     // position until the map is set again.
                                     if (!m_mapped)
                                         beginInsertRows(QModelIndex(), first, last);
                                 })
                      << connect(source, &QAbstractItemModel::rowsInserted, this,
                                 [this](const QModelIndex &, int first, int last) {
                                     if (!m_mapped)
                                         endInsertRows();
                                     else
                                         Q_EMIT mappedRowsArrived(first, last);
                                 })
                      << connect(source, &QAbstractItemModel::rowsRemoved, this, reset)
                      << connect(source, &QAbstractItemModel::columnsInserted, this, reset)
                      << connect(source, &QAbstractItemModel::columnsRemoved, this, reset)
                      << connect(source, &QAbstractItemModel::dataChanged, this, &GridRowModel::onSourceDataChanged);
    }
    endResetModel();
}

void GridRowModel::setColumns(const std::vector<RowModelColumn> &columns)
{
    beginResetModel();
    m_columns = columns;
    // Ticks are keyed by view column, so under a new column list an old key could land on a
    // different column.
    m_checks.clear();
    endResetModel();
}

void GridRowModel::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= int(m_columns.size()))
        return;
    m_columns[size_t(column)].caption = caption;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

void GridRowModel::setRowMap(std::vector<int> rows)
{
    beginResetModel();
    m_mapped = true;
    m_layout.clear();
    m_rows = std::move(rows);
    const int n = m_source ? m_source->rowCount() : 0;
    // Sized by the source's rows at this moment, with -1 for those the map leaves out. With 4
    // source rows and the map {2, 0}, the inverse becomes {1, -1, 0, -1}: source row 2 is view row
    // 0, and rows 1 and 3 are not shown. If a source row is listed twice, the later position wins.
    m_inverse.assign(static_cast<size_t>(qMax(0, n)), -1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int r = m_rows[i];
        if (r >= 0 && r < n)
            m_inverse[static_cast<size_t>(r)] = int(i);
    }
    endResetModel();
}

void GridRowModel::setGroupedRows(const std::vector<int> &rows, std::vector<GridLayoutRow> layout)
{
    beginResetModel();
    m_mapped = true;
    m_layout = std::move(layout);
    // Group and footer rows keep -1, which makes them rows without a source. For the layout group,
    // data 0, data 1 and the rows {7, 3}, m_rows becomes {-1, 7, 3}, and source row 7 is found at
    // view row 1.
    m_rows.assign(m_layout.size(), -1);
    for (size_t i = 0; i < m_layout.size(); ++i) {
        // A data entry's index is a position in `rows`, not a source row, and must lie within it;
        // it is not checked here.
        if (m_layout[i].kind == GridRowKind::Data)
            m_rows[i] = rows[size_t(m_layout[i].index)];
    }
    const int n = m_source ? m_source->rowCount() : 0;
    m_inverse.assign(static_cast<size_t>(qMax(0, n)), -1);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const int r = m_rows[i];
        if (r >= 0 && r < n)
            m_inverse[static_cast<size_t>(r)] = int(i);
    }
    endResetModel();
}

GridRowKind GridRowModel::rowKind(int row) const
{
    return row >= 0 && size_t(row) < m_layout.size() ? m_layout[size_t(row)].kind : GridRowKind::Data;
}

GridLayoutRow GridRowModel::layoutRow(int row) const
{
    if (row >= 0 && size_t(row) < m_layout.size())
        return m_layout[size_t(row)];
    return GridLayoutRow{GridRowKind::Data, 0, -1};
}

void GridRowModel::clearRowMap()
{
    if (!m_mapped)
        return;
    beginResetModel();
    m_mapped = false;
    m_layout.clear();
    m_rows.clear();
    m_inverse.clear();
    endResetModel();
}

int GridRowModel::sourceRow(int row) const
{
    if (row < 0)
        return -1;
    if (!m_mapped)
        return m_source && row < m_source->rowCount() ? row : -1;
    // -1 also comes back for a group or footer row that is on screen, so callers cannot read it as
    // "outside the view".
    return row < int(m_rows.size()) ? m_rows[size_t(row)] : -1;
}

int GridRowModel::viewRow(int sourceRow) const
{
    if (sourceRow < 0 || !m_source)
        return -1;
    if (!m_mapped)
        return sourceRow < m_source->rowCount() ? sourceRow : -1;
    // Source rows that arrived after the map was set lie beyond the inverse and count as not
    // shown.
    return sourceRow < int(m_inverse.size()) ? m_inverse[size_t(sourceRow)] : -1;
}

int GridRowModel::sourceColumn(int column) const
{
    return column >= 0 && column < int(m_columns.size()) ? m_columns[size_t(column)].source : -1;
}

QVariant GridRowModel::sourceValue(int sourceRow, int sourceColumn) const
{
    // value() reads with the overlay applied and needs no model index; other models are asked for
    // their raw value through Qt::EditRole.
    if (m_dataSetModel)
        return m_dataSetModel->value(sourceRow, sourceColumn);
    return m_source ? m_source->index(sourceRow, sourceColumn).data(Qt::EditRole) : QVariant();
}

bool GridRowModel::isCheckColumn(int column) const
{
    return column >= 0 && column < int(m_columns.size()) && m_columns[size_t(column)].check;
}

QVariant GridRowModel::checkValue(int source, int column) const
{
    if (source < 0 || !isCheckColumn(column))
        return QVariant();
    const auto it = m_checks.find({source, column});
    return it == m_checks.end() ? QVariant() : QVariant(it->second);
}

void GridRowModel::setCheckValue(int source, int column, const QVariant &value)
{
    if (source < 0 || !isCheckColumn(column))
        return;
    // Null removes the entry, returning the cell to "not set", which checkValue() tells apart from
    // a stored false.
    if (value.isNull())
        m_checks.erase({source, column});
    else
        m_checks[{source, column}] = value.toBool();
    // The value is stored even if the row is filtered out at present; only a shown row has a cell
    // to signal.
    const int row = viewRow(source);
    if (row >= 0)
        Q_EMIT dataChanged(index(row, column), index(row, column), {Qt::CheckStateRole, Qt::EditRole});
}

int GridRowModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_source)
        return 0;
    return m_mapped ? int(m_rows.size()) : m_source->rowCount();
}

int GridRowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant GridRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_source)
        return QVariant();
    if (isCheckColumn(index.column())) {
        // A null value shows as an empty box.
        const QVariant v = checkValue(sourceRow(index.row()), index.column());
        // Group and footer rows have no source row and so get no box at all, rather than an empty
        // one.
        if (role == Qt::CheckStateRole && sourceRow(index.row()) >= 0)
            return v.toBool() ? Qt::Checked : Qt::Unchecked;
        return role == Qt::EditRole ? v : QVariant();
    }
    const int row = sourceRow(index.row());
    const int column = sourceColumn(index.column());
    // Group and footer rows end here with no data; what they show has to come from rowKind() and
    // layoutRow().
    if (row < 0 || column < 0)
        return QVariant();
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment a = m_columns[size_t(index.column())].alignment;
        if (a)
            return QVariant::fromValue(a | Qt::AlignVCenter);
    }
    const QModelIndex source = m_source->index(row, column);
    const QString &format = m_columns[size_t(index.column())].displayFormat;
    if (role == Qt::DisplayRole && !format.isEmpty()) {
        const QVariant v = source.data(Qt::EditRole);
        // The format needs the raw number, since the source's display text is already formatted.
        // Text and other values that are not numeric fall through to the source's own display
        // text.
        if (vyn::rtl::isNumericValue(v))
            return vyn::rtl::FormatFloat(format, v.toDouble());
    }
    return source.data(role);
}

QVariant GridRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < int(m_columns.size())) {
        if (role == Qt::DisplayRole)
            return m_columns[size_t(section)].caption;
        return QVariant();
    }
    // An empty text replaces the row number the base class would give.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool GridRowModel::canFetchMore(const QModelIndex &parent) const
{
    // Under a map the view must not trigger fetching by scrolling: the fetched rows would not show
    // up until a new map held them, so whoever maps the rows has to fetch them as well.
    return !parent.isValid() && !m_mapped && m_source && m_source->canFetchMore(QModelIndex());
}

void GridRowModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_source->fetchMore(QModelIndex());
}

void GridRowModel::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QList<int> &roles)
{
    if (m_columns.empty())
        return;
    // Sent before the cells are signalled, so if a directly connected slot sets a new map,
    // viewRow() below already answers by it.
    Q_EMIT sourceRowsChanged(topLeft.row(), bottomRight.row());
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const int row = viewRow(r);
        if (row < 0)
            continue;
        // Cells are signalled singly because a block of the source can be scattered over the view
        // by sorting and column order. One source column may also feed several view columns. A
        // column with source -1 matches no range.
        for (size_t c = 0; c < m_columns.size(); ++c) {
            const int s = m_columns[c].source;
            if (s >= topLeft.column() && s <= bottomRight.column())
                Q_EMIT dataChanged(index(row, int(c)), index(row, int(c)), roles);
        }
    }
}

}   // namespace vyn::widgets

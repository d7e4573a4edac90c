// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows and columns a table view shows of its source model: view columns map to source
// columns, and rows are either the source's own (while nothing is sorted or filtered, fetching
// as the source does) or a permutation of them (client sorting and filtering). Internal to the
// widgets library.

#include "GridGrouping.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <map>
#include <utility>
#include <vector>

namespace vyn::widgets {

class DataSetModel;

struct RowModelColumn
{
    int source = -1;
    QString caption;
    Qt::Alignment alignment;   // 0: the source's
    bool check = false;        // unbound: Boolean values kept here per source row
    QString displayFormat;     // FormatFloat of numeric display texts; "": the source's
};

class GridRowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GridRowModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source);
    QAbstractItemModel *sourceModel() const { return m_source; }
    DataSetModel *dataSetModel() const { return m_dataSetModel; }

    void setColumns(const std::vector<RowModelColumn> &columns);
    const std::vector<RowModelColumn> &columns() const { return m_columns; }
    // The header of one column, without a reset.
    void setColumnCaption(int column, const QString &caption);

    // A permutation of source rows (possibly fewer), or back to the source's own rows.
    void setRowMap(std::vector<int> rows);
    // Group rows, data rows and group footers: `rows` the grouped source rows, `layout` the rows shown.
    void setGroupedRows(const std::vector<int> &rows, std::vector<GridLayoutRow> layout);
    void clearRowMap();
    // The kind of a view row and its layout entry (data rows of an ungrouped view: level 0, no index).
    GridRowKind rowKind(int row) const;
    GridLayoutRow layoutRow(int row) const;
    bool isGrouped() const { return !m_layout.empty(); }
    bool isMapped() const { return m_mapped; }

    int sourceRow(int row) const;
    int viewRow(int sourceRow) const;   // -1 when not shown
    int sourceColumn(int column) const;
    QVariant sourceValue(int sourceRow, int sourceColumn) const;
    // Values of a check column (null until set), by source row; they last until the source resets.
    bool isCheckColumn(int column) const;
    QVariant checkValue(int sourceRow, int column) const;
    void setCheckValue(int sourceRow, int column, const QVariant &value);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

Q_SIGNALS:
    void sourceReset();
    void sourceRowsChanged(int first, int last);   // values changed
    void mappedRowsArrived(int first, int last);   // source rows the map does not hold yet

private:
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

    QPointer<QAbstractItemModel> m_source;
    QPointer<DataSetModel> m_dataSetModel;
    QList<QMetaObject::Connection> m_connections;
    std::vector<RowModelColumn> m_columns;
    bool m_mapped = false;
    std::vector<int> m_rows;
    std::vector<int> m_inverse;
    std::vector<GridLayoutRow> m_layout;            // empty unless grouped
    std::map<std::pair<int, int>, bool> m_checks;   // (source row, column) of check columns
};

}   // namespace vyn::widgets

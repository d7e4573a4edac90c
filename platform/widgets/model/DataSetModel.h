// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An item model over a data source's data set: one column per field, one row per fetched row.
// Cells are decoded only when asked for; nothing of the data set is copied.
//
// Display text follows the column's display format (FormatFloat for numbers, FormatDateTime for
// dates) or else the field type: fractional numbers as their kind of figure (Figures.h), by the
// column's name and scale; other numbers with the regional decimal comma, dates "yyyy-MM-dd",
// NULL empty. Qt::EditRole gives the raw value (NullVariant for NULL).
//
// The focused row (the views') and the data set's current row are kept in step: setFocusedRow()
// moves the data set once per turn of the event loop, however often it was called (so a detail
// query following the data set reopens once); a move of the data set from elsewhere emits
// focusedRowChanged().
//
// A row's values can be replaced in place (an overlay over the data set's rows, e.g. after the
// record was edited); only the cells that differ are signalled. The overlay is dropped whenever
// the data set is reread.

#include "vynwidgets_export.h"

#include <QAbstractTableModel>
#include <QVariantList>
#include <memory>

namespace vyn::rtl {
class DataSet;
class DataSource;
enum class FieldType;
struct FieldDef;
}   // namespace vyn::rtl

namespace vyn::widgets {

class VYNWIDGETS_EXPORT DataSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DataSetModel(QObject *parent = nullptr);
    explicit DataSetModel(vyn::rtl::DataSource *source, QObject *parent = nullptr);
    ~DataSetModel() override;

    void setDataSource(vyn::rtl::DataSource *source);
    vyn::rtl::DataSource *dataSource() const;
    vyn::rtl::DataSet *dataSet() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;

    // Columns
    int fieldIndex(const QString &field) const;
    QString fieldName(int column) const;
    vyn::rtl::FieldType fieldType(int column) const;
    // Delphi display format of a column ("" = by field type).
    void setDisplayFormat(int column, const QString &format);
    QString displayFormat(int column) const;

    // Values with the overlay applied
    QVariant value(int row, int column) const;
    QString displayText(int row, int column) const;
    bool isNull(int row, int column) const;
    bool hasReplacedRows() const;   // some values come from the overlay, not the data set

    // Focus and current row
    void setFocusedRow(int row);
    int focusedRow() const;

    // Fetches the rest in slices of `sliceRows` rows, one slice per idle turn of the event loop;
    // fetchAllFinished() follows (at once, queued, when nothing was left). `held`: the first slice
    // waits for releaseSlices() (a view paints the rows it has first); fetching all meanwhile.
    void fetchAllInSlices(int sliceRows = 4096, bool held = false);
    void releaseSlices();
    // Drops the remaining slices without fetchAllFinished(): the rows are about to be replaced.
    void stopFetchingAll();
    bool isFetchingAll() const;
    bool isFullyFetched() const;

    // Overlay: values in field order (a shorter list leaves the other fields); the changed cells
    // are signalled. setRowValue changes one cell. Rows outside the fetched ones are ignored.
    void replaceRow(int row, const QVariantList &values);
    void setRowValue(int row, int column, const QVariant &value);
    void clearOverlay();

    // Text of a value by field type, as the model shows it.
    // The format a fractional column shows with when it has none of its own.
    QString figureFormat(int column) const;
    // The format a column's numbers show with: its own, else a fractional column's figure format;
    // "" for plain numbers.
    QString numberFormat(int column) const;
    static QString displayTextOf(const QVariant &value, vyn::rtl::FieldType type, const QString &format = QString());
    // The layout of a field's numbers as their kind of figure shows them (Figures.h), the field's
    // decimals kept; "" for a field that is no figure: neither of a known kind nor fractional.
    static QString figureFormatOf(const vyn::rtl::FieldDef &field);
    // The same for a model's column: a data set model's by its field, another model's by the
    // column's name alone (a known kind only).
    static QString figureFormatOf(const QAbstractItemModel *model, int column, const QString &name);

Q_SIGNALS:
    void focusedRowChanged(int row);
    void fetchAllFinished();

private:
    void resetFromSource();
    void rowsArrived(int first, int last);
    void currentMoved(int row);
    void applyFocus();
    void fetchSlice();

    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::widgets

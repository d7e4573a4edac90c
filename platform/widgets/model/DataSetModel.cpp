// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSetModel.h"

#include "Convert.h"
#include "DataSet.h"
#include "Figures.h"
#include "Regional.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QTimer>

namespace vyn::widgets {

using vyn::rtl::DataSet;
using vyn::rtl::DataSource;
using vyn::rtl::FieldType;

namespace {

// Only an invalid variant or one holding nullptr counts as null here. A valid variant that wraps a
// null QString does not, so it still takes part in comparisons and formatting as an ordinary
// value.
bool isNullValueDataSetModel(const QVariant &v)
{
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

// Swaps only the first dot, so with a comma as the regional separator "1234.5" becomes "1234,5".
// Text without a dot comes back unchanged.
QString withDecimalComma(QString text)
{
    const QChar separator = vyn::rtl::regionalSettings().decimalSeparator;
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text[dot] = separator;
    return text;
}

bool isDateField(FieldType type)
{
    return type == FieldType::Date || type == FieldType::DateTime || type == FieldType::Time;
}

}   // namespace

// State behind the model. Source and data set are held through QPointer, so they are not owned and
// read as null once destroyed.
struct DataSetModel::Private
{
    QPointer<DataSource> source;
    QPointer<DataSet> dataSet;
    QList<QMetaObject::Connection> connections;
    // Counts announced to the views. They change only inside a reset or an insert, and the range
    // checks use them rather than asking the data set, so views and model agree.
    int rows = 0;
    int columns = 0;
    // Formats set by the caller, keyed by column number. A reset leaves them in place, unlike the
    // two hashes below.
    QHash<int, QString> formats;
    QHash<int, QString> figureFormats;   // column -> its figure's format, read once per structure
    QHash<int, QVariantList> overlay;    // row -> values (invalid = not replaced)
    int focused = -1;
    // Row that the queued applyFocus() will move to; a later setFocusedRow() overwrites it.
    int pendingFocus = -1;
    bool focusQueued = false;
    // True while applyFocus() moves the data set, so that currentMoved() can ignore the model's
    // own move.
    bool moving = false;
    QTimer fetchTimer;
    bool slicesHeld = false;   // fetching all, the first slice waiting for releaseSlices()
    int sliceRows = 4096;
};

DataSetModel::DataSetModel(QObject *parent) : QAbstractTableModel(parent), d(std::make_unique<Private>())
{
    // With a zero interval the timer fires once per pass of the event loop, so other events get
    // their turn between slices.
    d->fetchTimer.setInterval(0);
    connect(&d->fetchTimer, &QTimer::timeout, this, &DataSetModel::fetchSlice);
}

DataSetModel::DataSetModel(DataSource *source, QObject *parent) : DataSetModel(parent)
{
    setDataSource(source);
}

DataSetModel::~DataSetModel() = default;

void DataSetModel::setDataSource(DataSource *source)
{
    // Connections to the previous source go first; otherwise its signals would keep resetting a
    // model that now shows another source.
    for (const QMetaObject::Connection &c : std::as_const(d->connections))
        disconnect(c);
    d->connections.clear();
    d->source = source;
    if (source) {
        d->connections << connect(source, &DataSource::dataReset, this, &DataSetModel::resetFromSource)
                       << connect(source, &DataSource::dataSetChanged, this, &DataSetModel::resetFromSource)
                       << connect(source, &DataSource::rowsFetched, this, &DataSetModel::rowsArrived)
                       << connect(source, &DataSource::currentChanged, this, &DataSetModel::currentMoved);
    }
    // Runs for a null source too, which leaves the model with no rows and no columns.
    resetFromSource();
}

DataSource *DataSetModel::dataSource() const
{
    return d->source;
}

DataSet *DataSetModel::dataSet() const
{
    return d->source ? d->source->dataSet() : nullptr;
}

// Rebuilds everything derived from the data set between beginResetModel() and endResetModel().
// Replaced values are dropped because they are keyed by row number, which may mean another record
// afterwards. An inactive data set still supplies its columns, but has zero rows and focus -1.
void DataSetModel::resetFromSource()
{
    beginResetModel();
    d->dataSet = dataSet();
    const bool active = d->dataSet && d->dataSet->isActive();
    d->rows = active ? d->dataSet->recordCount() : 0;
    d->columns = d->dataSet ? d->dataSet->fieldCount() : 0;
    d->figureFormats.clear();
    d->overlay.clear();
    d->focused = active ? d->dataSet->currentRow() : -1;
    endResetModel();
    // The new data may have nothing left to fetch. A held fetch has no running timer to notice
    // that, so the end is reported here.
    if (isFetchingAll() && !canFetchMore()) {
        stopFetchingAll();
        Q_EMIT fetchAllFinished();
    }
}

void DataSetModel::rowsArrived(int first, int last)
{
    // Only a block that directly continues the known rows can be an insert: with 100 rows, first
    // 100 and last 149 give 150 rows. A gap, an overlap or an empty range falls back to a full
    // reset.
    if (!d->dataSet || first != d->rows || last < first) {
        resetFromSource();
        return;
    }
    beginInsertRows(QModelIndex(), first, last);
    d->rows = last + 1;
    endInsertRows();
}

void DataSetModel::currentMoved(int row)
{
    // setFocusedRow() has already stored the row, so a signal caused by the model's own move is
    // neither recorded nor announced again.
    if (d->moving)
        return;
    d->focused = row;
    Q_EMIT focusedRowChanged(row);
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->rows;
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->columns;
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= d->rows || index.column() >= d->columns)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return displayText(index.row(), index.column());
    case Qt::EditRole: return value(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return vyn::rtl::isNumericField(fieldType(index.column())) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < d->columns)
        return fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool DataSetModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && d->dataSet && d->dataSet->isActive() && !d->dataSet->isFullyFetched();
}

void DataSetModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        d->dataSet->fetchMore();
}

int DataSetModel::fieldIndex(const QString &field) const
{
    return d->dataSet ? d->dataSet->fieldIndex(field) : -1;
}

QString DataSetModel::fieldName(int column) const
{
    return d->dataSet && column >= 0 && column < d->columns ? d->dataSet->fieldName(column) : QString();
}

FieldType DataSetModel::fieldType(int column) const
{
    return d->dataSet && column >= 0 && column < d->columns ? d->dataSet->fieldType(column) : FieldType::Unknown;
}

void DataSetModel::setDisplayFormat(int column, const QString &format)
{
    if (format.isEmpty())
        d->formats.remove(column);
    else
        d->formats.insert(column, format);
    // Views need to repaint only the text of this column. With no rows there is no valid index to
    // name, so no signal is sent.
    if (d->rows > 0 && column >= 0 && column < d->columns)
        Q_EMIT dataChanged(index(0, column), index(d->rows - 1, column), {Qt::DisplayRole});
}

QString DataSetModel::displayFormat(int column) const
{
    return d->formats.value(column);
}

QVariant DataSetModel::value(int row, int column) const
{
    if (!d->dataSet || row < 0 || row >= d->rows || column < 0 || column >= d->columns)
        return QVariant();
    // A replaced cell wins over the data set. An invalid overlay cell means "not replaced" and
    // falls through to the stored value.
    const auto it = d->overlay.constFind(row);
    if (it != d->overlay.cend() && column < it->size() && it->at(column).isValid())
        return it->at(column);
    return d->dataSet->value(row, column);
}

bool DataSetModel::hasReplacedRows() const
{
    return !d->overlay.isEmpty();
}

bool DataSetModel::isNull(int row, int column) const
{
    return isNullValueDataSetModel(value(row, column));
}

QString DataSetModel::displayText(int row, int column) const
{
    if (!d->dataSet || row < 0 || row >= d->rows || column < 0 || column >= d->columns)
        return QString();
    return displayTextOf(value(row, column), fieldType(column), numberFormat(column));
}

QString DataSetModel::numberFormat(int column) const
{
    const QString format = d->formats.value(column);
    const FieldType type = fieldType(column);
    // Fractional numbers without a format of their own show as their kind of figure does.
    if (format.isEmpty() && (type == FieldType::Decimal || type == FieldType::Float))
        return figureFormat(column);
    return format;
}

// Fills the cache on first use, since this is reached for each painted cell; a reset empties it.
// There is no check on the data set or column here: numberFormat() calls it only after fieldType()
// returned Decimal or Float, which requires both to be valid.
QString DataSetModel::figureFormat(int column) const
{
    auto it = d->figureFormats.constFind(column);
    if (it == d->figureFormats.cend())
        it = d->figureFormats.insert(column, figureFormatOf(d->dataSet->fieldDef(column)));
    return *it;
}

QString DataSetModel::figureFormatOf(const vyn::rtl::FieldDef &field)
{
    const vyn::rtl::Figure kind = vyn::rtl::figureOfField(field.name);
    // A plain number in a field that is not fractional gets no format and is shown as it is. Other
    // kinds get one whatever the field type, with the field's own scale for Decimal and 6
    // otherwise.
    if (kind == vyn::rtl::Figure::Number && field.type != FieldType::Decimal && field.type != FieldType::Float)
        return QString();
    return vyn::rtl::figureFormat(kind, field.type == FieldType::Decimal ? field.scale : 6);
}

// Uses the field definition if the model is a DataSetModel with that column. For other models only
// the name is known, so a plain number gets an empty format.
QString DataSetModel::figureFormatOf(const QAbstractItemModel *model, int column, const QString &name)
{
    const auto *own = qobject_cast<const DataSetModel *>(model);
    if (own && own->d->dataSet && column >= 0 && column < own->d->columns)
        return figureFormatOf(own->d->dataSet->fieldDef(column));
    const vyn::rtl::Figure kind = vyn::rtl::figureOfField(name);
    return kind == vyn::rtl::Figure::Number ? QString() : vyn::rtl::figureFormat(kind, 6);
}

QString DataSetModel::displayTextOf(const QVariant &value, FieldType type, const QString &format)
{
    if (isNullValueDataSetModel(value))
        return QString();
    if (!format.isEmpty()) {
        // The value itself is tested as well as the field type, so a number in a column of unknown
        // type still follows the format.
        if (vyn::rtl::isNumericField(type) || vyn::rtl::isNumericValue(value))
            return vyn::rtl::FormatFloat(format, value.toDouble());
        if (isDateField(type))
            return vyn::rtl::FormatDateTime(format, value.toDateTime());
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not
    // 0.30000000000000004.
    case QMetaType::Float: return withDecimalComma(QString::number(value.toDouble(), 'g', 15));
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight is shown as a bare date even in a DateTime field.
        if (type == FieldType::Date || dt.time() == QTime(0, 0))
            return dt.toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return value.toString();
    }
}

// Records the row at once, so focusedRow() answers with it immediately, but moves the data set
// later. Calls for rows 5, 6 and 7 before the event loop runs cause a single move, to row 7.
void DataSetModel::setFocusedRow(int row)
{
    if (row < 0 || row >= d->rows)
        return;
    d->focused = row;
    d->pendingFocus = row;
    if (d->focusQueued)
        return;
    d->focusQueued = true;
    QMetaObject::invokeMethod(this, &DataSetModel::applyFocus, Qt::QueuedConnection);
}

int DataSetModel::focusedRow() const
{
    return d->focused;
}

void DataSetModel::applyFocus()
{
    // Cleared before the move, so a setFocusedRow() made during it queues another call.
    d->focusQueued = false;
    if (!d->dataSet || d->pendingFocus < 0)
        return;
    d->moving = true;
    d->dataSet->moveTo(d->pendingFocus);
    d->moving = false;
}

void DataSetModel::fetchAllInSlices(int sliceRows, bool held)
{
    d->sliceRows = qMax(1, sliceRows);
    if (!canFetchMore()) {
        // Queued so that the signal arrives after this call has returned, as it does when there
        // are rows to fetch.
        QMetaObject::invokeMethod(this, &DataSetModel::fetchAllFinished, Qt::QueuedConnection);
        return;
    }
    // While held, no timer runs, yet isFetchingAll() is already true; releaseSlices() starts the
    // first slice.
    d->slicesHeld = held;
    if (!held)
        d->fetchTimer.start();
}

void DataSetModel::releaseSlices()
{
    if (!d->slicesHeld)
        return;
    d->slicesHeld = false;
    d->fetchTimer.start();
}

void DataSetModel::stopFetchingAll()
{
    d->slicesHeld = false;
    d->fetchTimer.stop();
}

bool DataSetModel::isFetchingAll() const
{
    return d->slicesHeld || d->fetchTimer.isActive();
}

bool DataSetModel::isFullyFetched() const
{
    return !canFetchMore();
}

void DataSetModel::fetchSlice()
{
    if (canFetchMore()) {
        // The data set's own block size is put back after the slice, so ordinary fetches by
        // scrolling keep their size.
        const int block = d->dataSet->fetchBlockSize();
        d->dataSet->setFetchBlockSize(d->sliceRows);
        d->dataSet->fetchMore();
        d->dataSet->setFetchBlockSize(block);
    }
    // Checked again after fetching, so the last slice itself ends the run without waiting for
    // another timer tick.
    if (!canFetchMore()) {
        stopFetchingAll();
        Q_EMIT fetchAllFinished();
    }
}

// Lays values over one row without writing to the data set, and signals only runs of cells that
// differ. If columns 1, 2 and 4 of five change, views get one signal for 1 to 2 and one for 4. A
// list shorter than the row leaves the remaining cells as they were.
void DataSetModel::replaceRow(int row, const QVariantList &values)
{
    if (row < 0 || row >= d->rows)
        return;
    QVariantList &cells = d->overlay[row];
    if (cells.size() < d->columns)
        cells.resize(d->columns);
    int firstChanged = -1;
    auto flush = [&](int lastChanged) {
        if (firstChanged >= 0)
            Q_EMIT dataChanged(index(row, firstChanged), index(row, lastChanged));
        firstChanged = -1;
    };
    const int n = qMin<int>(values.size(), d->columns);
    for (int column = 0; column < n; ++column) {
        // Read before the cell is overwritten, because value() looks in the overlay first.
        const QVariant old = value(row, column);
        const QVariant &now = values[column];
        const bool same =
            isNullValueDataSetModel(old) ? isNullValueDataSetModel(now) : (!isNullValueDataSetModel(now) && old == now);
        // An invalid value is stored as NullVariant(), since an invalid overlay cell would let the
        // data set's value show through.
        cells[column] = now.isValid() ? now : vyn::rtl::NullVariant();
        if (!same) {
            if (firstChanged < 0)
                firstChanged = column;
        } else {
            flush(column - 1);
        }
    }
    flush(n - 1);
}

// Pads the list with the present values of the earlier columns, so replaceRow() finds those equal
// and signals only this one. Setting column 2 passes the current values of 0 and 1 plus the new
// one; those two are then held in the overlay as well.
void DataSetModel::setRowValue(int row, int column, const QVariant &value)
{
    if (row < 0 || row >= d->rows || column < 0 || column >= d->columns)
        return;
    QVariantList values;
    values.reserve(column + 1);
    for (int c = 0; c < column; ++c)
        values << this->value(row, c);
    values << value;
    replaceRow(row, values);
}

void DataSetModel::clearOverlay()
{
    if (d->overlay.isEmpty())
        return;
    // The row numbers are copied and the overlay emptied before any signal, so a view that reads
    // back at once gets the data set's values.
    const QList<int> rows = d->overlay.keys();
    d->overlay.clear();
    for (int row : rows)
        Q_EMIT dataChanged(index(row, 0), index(row, d->columns - 1));
}

}   // namespace vyn::widgets

// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <climits>

namespace vyn::rtl {

namespace {

// One text form per value, independent of the regional settings, so that locate can compare cells
// and wanted values of different types. Null gives an empty text and milliseconds are dropped.
QString canonicalText(const QVariant &v)
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr)
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    // Fifteen digits hide binary noise: 0.1 + 0.2 gives "0.3".
    case QMetaType::Float: return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

}   // namespace

// Goes by the type held, not the content: the string "12" and booleans are not numeric, and locate
// compares them as text.
bool isNumericValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// Judges the column's declared type, so the answer holds even where the cells are null.
bool isNumericField(FieldType type)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
    case FieldType::Decimal: return true;
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------

DataSet::DataSet(QObject *parent) : QObject(parent)
{}

DataSet::~DataSet() = default;

QString DataSet::errorText() const
{
    return QString();
}

bool DataSet::open()
{
    // Reopening tells the controls once, when the new rows are there.
    const bool wasActive = m_active;
    // Closed here without signals. If openData then fails, the branch below sends the ones held
    // back, so listeners do not keep showing rows that are gone.
    if (m_active) {
        closeData();
        m_active = false;
        m_current = -1;
        m_bof = m_eof = true;
    }
    if (!openData()) {
        if (wasActive) {
            Q_EMIT closed();
            Q_EMIT currentChanged(-1);
        }
        return false;
    }
    m_active = true;
    // Counts only the rows fetched so far, which is enough to tell whether there is a first one.
    m_current = recordCount() > 0 ? 0 : -1;
    m_bof = true;
    m_eof = m_current < 0;
    Q_EMIT opened();
    Q_EMIT currentChanged(m_current);
    return true;
}

void DataSet::close()
{
    if (!m_active)
        return;
    closeData();
    m_active = false;
    m_current = -1;
    m_bof = m_eof = true;
    Q_EMIT closed();
    Q_EMIT currentChanged(-1);
}

bool DataSet::refresh()
{
    // Controls and detail sets see one change: the reopened set on the same row.
    const int row = m_current;
    // Must enclose open and the repositioning, because both emit signals. The matching
    // enableControls runs on failure too, or the controls would stay disabled.
    disableControls();
    const bool ok = open();
    // open already lands on row 0, so only later rows need restoring. If the set has shrunk below
    // the old row, the last one is taken.
    if (ok && row > 0 && !moveTo(row))
        last();
    enableControls();
    return ok;
}

int DataSet::fieldIndex(const QString &name) const
{
    const int n = fieldCount();
    for (int i = 0; i < n; ++i) {
        // Case is ignored, and of several fields with the same name the first wins.
        if (fieldDef(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList DataSet::fieldNames() const
{
    QStringList names;
    const int n = fieldCount();
    for (int i = 0; i < n; ++i)
        names << fieldDef(i).name;
    return names;
}

void DataSet::setFetchBlockSize(int rows)
{
    // At least 1, because ensureRow divides by it.
    m_blockSize = qMax(1, rows);
}

bool DataSet::fetchBlock(int maxRows)
{
    // False means that no rows were added, which is what ends the loop in ensureRow.
    if (!m_active || isFullyFetched())
        return false;
    const int before = recordCount();
    const int n = fetchRows(maxRows);
    if (n <= 0)
        return false;
    // The range is inclusive: 50 rows before and 20 new ones give 50 to 69.
    Q_EMIT rowsFetched(before, before + n - 1);
    return true;
}

bool DataSet::fetchMore()
{
    return fetchBlock(m_blockSize);
}

void DataSet::fetchAll()
{
    // Relies on fetchRows taking 0 as no limit; totalCount and last count on having every row
    // afterwards.
    fetchBlock(0);
}

int DataSet::totalCount()
{
    fetchAll();
    return recordCount();
}

bool DataSet::isEmpty()
{
    // May fetch a block to find out. A closed set counts as empty.
    return !ensureRow(0);
}

bool DataSet::ensureRow(int row)
{
    if (row < 0 || !m_active)
        return false;
    // Whole blocks, as far as the row.
    while (row >= recordCount()) {
        const int missing = row + 1 - recordCount();
        // The missing rows are rounded up to whole blocks: for row 120 with 50 rows loaded and
        // blocks of 50, 71 are missing and 100 are requested. The loop asks again if fewer arrive.
        if (!fetchBlock((missing + m_blockSize - 1) / m_blockSize * m_blockSize))
            return false;
    }
    return true;
}

// The flags are set before the signal so that its receivers read the new ones, and they change
// even when the row stays the same and nothing is emitted.
void DataSet::setCurrent(int row, bool bof, bool eof)
{
    m_bof = bof;
    m_eof = eof;
    if (row == m_current)
        return;
    m_current = row;
    Q_EMIT currentChanged(row);
}

bool DataSet::first()
{
    const bool any = ensureRow(0);
    setCurrent(any ? 0 : -1, true, !any);
    return any;
}

bool DataSet::last()
{
    fetchAll();
    const int n = m_active ? recordCount() : 0;
    // With no rows n - 1 is -1, the value for no current row, and both flags are set.
    setCurrent(n - 1, n == 0, true);
    return n > 0;
}

bool DataSet::next()
{
    if (m_current >= 0 && ensureRow(m_current + 1)) {
        setCurrent(m_current + 1, false, false);
        return true;
    }
    // Past the end the last row stays current and only the eof flag marks the end, so loops must
    // test the flag or the result, not the row.
    setCurrent(m_current, m_current < 0, true);
    return false;
}

bool DataSet::prior()
{
    // Needs no fetch: rows before the current one are already loaded.
    if (m_current > 0) {
        setCurrent(m_current - 1, false, false);
        return true;
    }
    setCurrent(m_current, true, m_current < 0);
    return false;
}

bool DataSet::moveTo(int row)
{
    if (!ensureRow(row))
        return false;
    // Clears both flags even for row 0, unlike first. A failed move leaves the position alone but
    // may have fetched rows.
    setCurrent(row, false, false);
    return true;
}

// Searches from row 0 whatever the current row, fetching on the way. Without a match the whole set
// ends up loaded and the position is unchanged.
bool DataSet::locate(const QString &field, const QVariant &wanted)
{
    const int column = fieldIndex(field);
    if (column < 0 || !m_active)
        return false;
    const bool numeric = isNumericValue(wanted);
    const QString wantedText = canonicalText(wanted);
    for (int row = 0; ensureRow(row); ++row) {
        const QVariant cell = value(row, column);
        // Two numbers compare by value, so integer 5 finds 5.0. Any other pair compares as exact,
        // case-sensitive text; a null wanted value therefore also matches an empty string.
        const bool match =
            numeric && isNumericValue(cell) ? cell.toDouble() == wanted.toDouble() : text(row, column) == wantedText;
        if (match)
            return moveTo(row);
    }
    return false;
}

QString DataSet::text(int row, int column) const
{
    return canonicalText(value(row, column));
}

bool DataSet::storedBytes(int, int, QByteArrayView &) const
{
    return false;
}

bool DataSet::number(int, int, double &) const
{
    return false;
}

bool DataSet::isNull(int row, int column) const
{
    const QVariant v = value(row, column);
    // An empty string is not null, although text gives the same for both.
    return !v.isValid() || v.typeId() == QMetaType::Nullptr;
}

void DataSet::disableControls()
{
    // Calls nest: each needs its own enableControls, and only the last of those emits the signal.
    ++m_disabled;
}

void DataSet::enableControls()
{
    // A surplus call is ignored and cannot drive the count below zero.
    if (m_disabled > 0 && --m_disabled == 0)
        Q_EMIT controlsEnabled();
}

// ---------------------------------------------------------------------------------------------

DataSource::DataSource(QObject *parent) : QObject(parent)
{}

DataSource::DataSource(DataSet *dataSet, QObject *parent) : QObject(parent)
{
    setDataSet(dataSet);
}

DataSource::~DataSource() = default;

void DataSource::setDataSet(DataSet *dataSet)
{
    if (dataSet == m_dataSet)
        return;
    // Only the connections made by this object are cut; others on the same data set stay.
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_dataSet = dataSet;
    if (dataSet) {
        auto reset = [this] {
            if (!silent())
                Q_EMIT dataReset();
        };
        // Each handler asks silent first. A suppressed signal is not queued but leaves m_pending
        // set, and controlsEnabled later turns that into one reset.
        m_connections << connect(dataSet, &DataSet::opened, this, reset)
                      << connect(dataSet, &DataSet::closed, this, reset)
                      << connect(dataSet, &DataSet::rowsFetched, this,
                                 [this](int first, int last) {
                                     if (!silent())
                                         Q_EMIT rowsFetched(first, last);
                                 })
                      << connect(dataSet, &DataSet::currentChanged, this,
                                 [this](int row) {
                                     if (!silent())
                                         Q_EMIT currentChanged(row);
                                 })
                      << connect(dataSet, &DataSet::controlsEnabled, this, [this] { resume(); });
    }
    // The reset emitted below covers whatever was still pending from the previous data set.
    m_pending = false;
    Q_EMIT dataSetChanged();
    Q_EMIT dataReset();
}

void DataSource::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled) {
        // Set even if nothing was suppressed, so enabling leads to a reset. If the data set's
        // controls are still disabled, resume leaves it pending until they are enabled.
        m_pending = true;
        resume();
    }
}

// Not a plain query: answering true also records that a signal was lost, so call it only when
// about to emit.
bool DataSource::silent()
{
    if (m_enabled && !(m_dataSet && m_dataSet->controlsDisabled()))
        return false;
    m_pending = true;
    return true;
}

void DataSource::resume()
{
    if (!m_pending || silent())
        return;
    // Cleared before emitting, so that a change suppressed while the receivers run is kept for the
    // next resume.
    m_pending = false;
    Q_EMIT dataReset();
    // Follows the reset so that receivers have reloaded their rows before they are told which one
    // is current.
    Q_EMIT currentChanged(m_dataSet ? m_dataSet->currentRow() : -1);
}

}   // namespace vyn::rtl

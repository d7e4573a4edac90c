// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record set that grids, bound controls and record reads work with, and the data source
// that binds one to them. A data set is read-only here: rows are written through SQL.
//
// Rows are numbered from 0. A data set may know only part of its rows (those fetched so far):
// recordCount() counts them, fetchMore() and fetchAll() bring more, and moving past the last
// known row fetches the next block on its own.

#include "vynrtl_export.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vyn::rtl {

enum class FieldType {
    Unknown,
    Boolean,
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Decimal,   // exact fixed-point number (value() gives a double, text() every digit)
    String,
    Memo,   // long text
    Blob,   // bytes
    Date,
    Time,
    DateTime,
};

// Numbers are aligned to the right in grids and prints.
VYNRTL_EXPORT bool isNumericField(FieldType type);
// The same for a value: true for integers and floating-point numbers of any width.
VYNRTL_EXPORT bool isNumericValue(const QVariant &value);

struct FieldDef
{
    QString name;   // as the source names the column (its alias)
    FieldType type = FieldType::Unknown;
    int size = 0;            // characters of a text column, bytes of other columns
    int scale = 0;           // digits after the point of a Decimal column
    bool required = false;   // the source declares the column NOT NULL
};

class VYNRTL_EXPORT DataSet : public QObject
{
    Q_OBJECT
public:
    explicit DataSet(QObject *parent = nullptr);
    ~DataSet() override;

    // Opens (reopening when open) with the first block of rows; false on failure (see errorText).
    bool open();
    void close();
    // Reopens and goes back to the row number that was current (or the last row).
    bool refresh();
    bool isActive() const { return m_active; }
    virtual QString errorText() const;

    // Columns
    virtual int fieldCount() const = 0;
    virtual FieldDef fieldDef(int column) const = 0;
    QString fieldName(int column) const { return fieldDef(column).name; }
    FieldType fieldType(int column) const { return fieldDef(column).type; }
    int fieldIndex(const QString &name) const;   // case-insensitive, first match; -1 when none
    QStringList fieldNames() const;

    // Rows
    virtual int recordCount() const = 0;   // rows known so far
    virtual bool isFullyFetched() const = 0;
    bool fetchMore();   // one more block; false when none came
    void fetchAll();
    int totalCount();   // fetchAll(), then recordCount()
    bool isEmpty();
    void setFetchBlockSize(int rows);
    int fetchBlockSize() const { return m_blockSize; }

    // Cursor, as Delphi's: after open bof() is true and eof() is true when there is no row;
    // next() past the last row and last() set eof(), prior() before the first sets bof().
    int currentRow() const { return m_current; }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    bool first();
    bool last();
    bool next();
    bool prior();
    bool moveTo(int row);
    // Moves to the first row whose column `field` equals `value` (numbers compared as numbers,
    // anything else as text); fetches as far as needed. False, not moving, when none matches.
    bool locate(const QString &field, const QVariant &value);

    // Values: an invalid QVariant outside the rows and columns, NullVariant() for NULL.
    virtual QVariant value(int row, int column) const = 0;
    // Locale-neutral text: numbers with ".", dates "yyyy-MM-dd", times "hh:mm:ss", "" for NULL.
    virtual QString text(int row, int column) const;
    virtual bool isNull(int row, int column) const;
    // For readers of many cells (a pivot): a non-NULL cell's bytes as the data set keeps them (equal
    // bytes, equal value()), and a numeric cell's value() as a double; false for NULL, for a form
    // the data set does not keep (long texts, blobs) and by default: value() is read instead.
    virtual bool storedBytes(int row, int column, QByteArrayView &bytes) const;
    virtual bool number(int row, int column, double &number) const;
    QVariant value(int column) const { return value(m_current, column); }
    QVariant value(const QString &field) const { return value(m_current, fieldIndex(field)); }
    QString text(const QString &field) const { return text(m_current, fieldIndex(field)); }

    // While disabled (counted), data sources do not tell their controls of changes; enabling
    // the last time tells them to read everything again.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

Q_SIGNALS:
    void opened();
    void closed();
    void rowsFetched(int first, int last);
    void currentChanged(int row);
    void controlsEnabled();

protected:
    virtual bool openData() = 0;   // executes and fetches the first block
    virtual void closeData() = 0;
    // Fetches up to maxRows rows (all of them when maxRows <= 0); the number fetched.
    virtual int fetchRows(int maxRows) = 0;

private:
    bool fetchBlock(int maxRows);
    bool ensureRow(int row);
    void setCurrent(int row, bool bof, bool eof);

    bool m_active = false;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    int m_blockSize = 256;
    int m_disabled = 0;
};

class VYNRTL_EXPORT DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(QObject *parent = nullptr);
    explicit DataSource(DataSet *dataSet, QObject *parent = nullptr);
    ~DataSource() override;

    void setDataSet(DataSet *dataSet);
    DataSet *dataSet() const { return m_dataSet; }
    // A disabled source tells its controls nothing; enabling it again resets them.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

Q_SIGNALS:
    void dataSetChanged();
    void dataReset();   // opened, closed or re-enabled: read it all again
    void rowsFetched(int first, int last);
    void currentChanged(int row);

private:
    bool silent();
    void resume();

    QPointer<DataSet> m_dataSet;
    bool m_enabled = true;
    bool m_pending = false;
    QList<QMetaObject::Connection> m_connections;
};

}   // namespace vyn::rtl

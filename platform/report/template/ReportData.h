// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows a data band runs over: a cursor with fields read as typed values or display texts,
// found by name or by alias. Adapters over a DataSet (moving its cursor, so that detail data
// sets that follow it move too) and over a QAbstractItemModel. A dataset without rows (closed,
// detached, absent) gives no rows.

#include "vynreport_export.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractItemModel;

namespace vyn::rtl {
class DataSet;
}

namespace vyn::report {

class VYNREPORT_EXPORT ReportData
{
public:
    virtual ~ReportData();

    // Only rows whose keyField text is one of keys (all rows when keys is empty).
    void setKeyFilter(const QString &keyField, const QSet<QString> &keys);
    void clearKeyFilter();

    // The alias list the forms pass around: one "FIELD=alias" a line; a line that starts with
    // "-" marks a hidden field ("-ID=ID"): usable in expressions, not offered in the designer.
    // Fields resolve by alias first, then by name (case-insensitive).
    void setFieldAliases(const QString &lines);
    QString fieldAliases() const;
    bool isHidden(const QString &field) const;
    // The aliases of the fields that are not hidden, in list order.
    QStringList visibleAliases() const;

    bool first();   // false when there is no (accepted) row
    bool next();    // false past the last
    bool prior();   // back one accepted row; false before the first
    bool hasField(const QString &field) const;
    // The typed value of the field in the current row; invalid for an unknown field.
    QVariant value(const QString &field) const;
    // The display text of the field in the current row; "" for an unknown field.
    QString text(const QString &field) const;
    bool isNumeric(const QString &field) const;
    // The field's index, -1 for an unknown field, and the typed value of an index in the current
    // row: a field read on every row is found by its name once.
    int indexOf(const QString &field) const { return cachedIndex(field); }
    QVariant valueAt(int index) const { return index < 0 ? QVariant() : fieldValue(index); }
    virtual void begin() {}   // before a report runs over it
    virtual void end() {}     // after

protected:
    virtual int fieldIndex(const QString &field) const = 0;
    virtual bool moveFirst() = 0;
    virtual bool moveNext() = 0;
    virtual bool movePrior() = 0;
    virtual QString fieldText(int field) const = 0;
    virtual QVariant fieldValue(int field) const = 0;
    virtual bool fieldIsNumeric(int field) const = 0;

private:
    bool accept();
    int cachedIndex(const QString &field) const;
    QString resolve(const QString &field) const;

    struct Alias
    {
        QString field;
        QString alias;
        bool hidden = false;
    };
    QList<Alias> m_aliases;

    QString m_keyField;
    QSet<QString> m_keys;
    // Indexes of the fields text() read since the last first(): a run over the rows looks each up once.
    mutable QHash<QString, int> m_indexes;
};

class VYNREPORT_EXPORT DataSetReportData : public ReportData
{
public:
    explicit DataSetReportData(vyn::rtl::DataSet *dataSet);
    void begin() override;   // remembers the current row ...
    void end() override;     // ... and goes back to it

protected:
    int fieldIndex(const QString &field) const override;
    bool moveFirst() override;
    bool moveNext() override;
    bool movePrior() override;
    QString fieldText(int field) const override;
    QVariant fieldValue(int field) const override;
    bool fieldIsNumeric(int field) const override;

private:
    vyn::rtl::DataSet *m_dataSet;
    int m_saved = -1;
};

// The model's column that shows the field: named by the horizontal header's Qt::UserRole
// data when it has some, else by its display text (case-insensitive); -1 when none.
VYNREPORT_EXPORT int modelFieldColumn(const QAbstractItemModel *model, const QString &field);

// Fields are the model's columns, as modelFieldColumn names them.
class VYNREPORT_EXPORT ItemModelReportData : public ReportData
{
public:
    explicit ItemModelReportData(const QAbstractItemModel *model);

protected:
    int fieldIndex(const QString &field) const override;
    bool moveFirst() override;
    bool moveNext() override;
    bool movePrior() override;
    QString fieldText(int field) const override;
    QVariant fieldValue(int field) const override;
    bool fieldIsNumeric(int field) const override;

private:
    const QAbstractItemModel *m_model;
    int m_row = 0;   // outside a run, fields read the first row
};

}   // namespace vyn::report

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportData.h"

#include "Convert.h"
#include "DataSet.h"

#include <QAbstractItemModel>

namespace vyn::report {

// Walks the rows of a report's data with a cursor and reads fields of the current row. The public
// moves, first(), next() and prior(), call the adapter's raw moves and step past rows whose key
// text is not in the key set. Reading by name goes through cachedIndex(), which maps an alias to
// its field, asks the adapter for the index once and keeps it until first() or a new alias list
// clears it. For a data set, begin() and end() save and restore the current row; the model adapter
// keeps a row number of its own.
ReportData::~ReportData() = default;

void ReportData::setKeyFilter(const QString &keyField, const QSet<QString> &keys)
{
    m_keyField = keyField;
    m_keys = keys;
}

void ReportData::clearKeyFilter()
{
    m_keyField.clear();
    m_keys.clear();
}

bool ReportData::accept()
{
    // An unknown key field reads as "", so with keys set its rows pass only if "" is among them.
    return m_keys.isEmpty() || m_keys.contains(text(m_keyField));
}

bool ReportData::first()
{
    // Indexes from an earlier run may no longer fit the fields, so they are looked up anew.
    m_indexes.clear();
    if (!moveFirst())
        return false;
    // A rejected first row is not the end: next() goes on to the first accepted one.
    return accept() || next();
}

bool ReportData::next()
{
    while (moveNext())
        if (accept())
            return true;
    return false;
}

bool ReportData::prior()
{
    while (movePrior())
        if (accept())
            return true;
    return false;
}

void ReportData::setFieldAliases(const QString &lines)
{
    m_aliases.clear();
    // The cached indexes were found through the old aliases.
    m_indexes.clear();
    for (QString line : lines.split(u'\n', Qt::SkipEmptyParts)) {
        line = line.trimmed();
        Alias alias;
        alias.hidden = line.startsWith(u'-');
        if (alias.hidden)
            line.remove(0, 1);
        // "-ID=Number" becomes hidden, field "ID", alias "Number"; "ID" alone is its own alias,
        // and "=Number" has no field and is dropped.
        const qsizetype eq = line.indexOf(u'=');
        alias.field = (eq < 0 ? line : line.left(eq)).trimmed();
        alias.alias = eq < 0 ? alias.field : line.mid(eq + 1).trimmed();
        if (!alias.field.isEmpty())
            m_aliases << alias;
    }
}

QString ReportData::fieldAliases() const
{
    QStringList lines;
    for (const Alias &a : m_aliases)
        lines << (a.hidden ? QStringLiteral("-") : QString()) + a.field + u'=' + a.alias;
    return lines.join(u'\n');
}

QString ReportData::resolve(const QString &field) const
{
    for (const Alias &a : m_aliases)
        if (a.alias.compare(field, Qt::CaseInsensitive) == 0)
            return a.field;
    return field;
}

bool ReportData::isHidden(const QString &field) const
{
    for (const Alias &a : m_aliases)
        if (a.alias.compare(field, Qt::CaseInsensitive) == 0 || a.field.compare(field, Qt::CaseInsensitive) == 0)
            return a.hidden;
    return false;
}

QStringList ReportData::visibleAliases() const
{
    QStringList result;
    for (const Alias &a : m_aliases)
        if (!a.hidden)
            result << a.alias;
    return result;
}

bool ReportData::hasField(const QString &field) const
{
    return cachedIndex(field) >= 0;
}

QVariant ReportData::value(const QString &field) const
{
    const int index = cachedIndex(field);
    return index < 0 ? QVariant() : fieldValue(index);
}

int ReportData::cachedIndex(const QString &field) const
{
    const auto it = m_indexes.constFind(field);
    if (it != m_indexes.constEnd())
        return it.value();
    const int index = fieldIndex(resolve(field));
    // Unknown fields are kept too, as -1, so a missing name is not searched again on each row. The
    // key is the name as asked, before aliases.
    m_indexes.insert(field, index);
    return index;
}

QString ReportData::text(const QString &field) const
{
    const int index = cachedIndex(field);
    return index < 0 ? QString() : fieldText(index);
}

bool ReportData::isNumeric(const QString &field) const
{
    const int index = cachedIndex(field);
    return index >= 0 && fieldIsNumeric(index);
}

// ---------------------------------------------------------------------------------------

DataSetReportData::DataSetReportData(vyn::rtl::DataSet *dataSet) : m_dataSet(dataSet)
{}

void DataSetReportData::begin()
{
    m_saved = m_dataSet && m_dataSet->isActive() ? m_dataSet->currentRow() : -1;
}

void DataSetReportData::end()
{
    if (m_dataSet && m_dataSet->isActive() && m_saved >= 0)
        m_dataSet->moveTo(m_saved);
}

int DataSetReportData::fieldIndex(const QString &field) const
{
    return m_dataSet ? m_dataSet->fieldIndex(field) : -1;
}

bool DataSetReportData::moveFirst()
{
    return m_dataSet && m_dataSet->isActive() && m_dataSet->first() && !m_dataSet->eof();
}

bool DataSetReportData::moveNext()
{
    return m_dataSet && m_dataSet->next() && !m_dataSet->eof();
}

bool DataSetReportData::movePrior()
{
    return m_dataSet && m_dataSet->isActive() && m_dataSet->prior();
}

QVariant DataSetReportData::fieldValue(int field) const
{
    // Relies on fieldIndex() giving -1 without a data set: the base class does not call this with
    // a negative index.
    return m_dataSet->value(field);
}

QString DataSetReportData::fieldText(int field) const
{
    return vyn::rtl::VarToStr(m_dataSet->value(field));
}

bool DataSetReportData::fieldIsNumeric(int field) const
{
    return vyn::rtl::isNumericField(m_dataSet->fieldType(field));
}

// ---------------------------------------------------------------------------------------

ItemModelReportData::ItemModelReportData(const QAbstractItemModel *model) : m_model(model)
{}

int modelFieldColumn(const QAbstractItemModel *model, const QString &field)
{
    // An empty name would match a column whose header has no data, as that reads as "".
    if (!model || field.isEmpty())
        return -1;
    // The user role is tried over all columns before the display text: with "ID" as the text of
    // column 0 and the user data of column 1, the result is 1.
    for (const int role : {int(Qt::UserRole), int(Qt::DisplayRole)})
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, role).toString().compare(field, Qt::CaseInsensitive) == 0)
                return c;
    return -1;
}

int ItemModelReportData::fieldIndex(const QString &field) const
{
    return modelFieldColumn(m_model, field);
}

bool ItemModelReportData::moveFirst()
{
    m_row = 0;
    return m_model && m_model->rowCount() > 0;
}

bool ItemModelReportData::moveNext()
{
    // Past the last row the cursor stays on it.
    if (!m_model || m_row + 1 >= m_model->rowCount())
        return false;
    ++m_row;
    return true;
}

bool ItemModelReportData::movePrior()
{
    if (!m_model || m_row <= 0)
        return false;
    --m_row;
    return true;
}

QVariant ItemModelReportData::fieldValue(int field) const
{
    return m_model->data(m_model->index(m_row, field));
}

QString ItemModelReportData::fieldText(int field) const
{
    return vyn::rtl::VarToStr(m_model->data(m_model->index(m_row, field)));
}

bool ItemModelReportData::fieldIsNumeric(int field) const
{
    // Judged by the first row, wherever the cursor stands, so the answer does not depend on the
    // current row.
    return m_model && m_model->rowCount() > 0 && vyn::rtl::isNumericValue(m_model->data(m_model->index(0, field)));
}

}   // namespace vyn::report

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportData.h"

#include "Convert.h"
#include "DataSet.h"

#include <QAbstractItemModel>

namespace vyn::report {

// Walks the rows of a report's data source, either a dataset or an item model, and hands out field
// values as text. The base class runs the loop: first() and next() use the row steps its two
// subclasses supply and skip rows the key filter rejects, while text() finds a column by name
// through a cache. first() must come before next(), since it sets the starting row and empties the
// cache.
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
    // An empty key set lets every row through. Keys are compared as exact text, so 7 and 07
    // differ.
    return m_keys.isEmpty() || m_keys.contains(text(m_keyField));
}

bool ReportData::first()
{
    m_indexes.clear();
    if (!moveFirst())
        return false;
    return accept() || next();
}

bool ReportData::next()
{
    while (moveNext())
        if (accept())
            return true;
    return false;
}

int ReportData::cachedIndex(const QString &field) const
{
    // A miss is cached too: an unknown field stays -1 until first() clears the map.
    const auto it = m_indexes.constFind(field);
    if (it != m_indexes.constEnd())
        return it.value();
    const int index = fieldIndex(field);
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
    const int index = fieldIndex(field);
    return index >= 0 && fieldIsNumeric(index);
}

// ---------------------------------------------------------------------------------------

DataSetReportData::DataSetReportData(vyn::rtl::DataSet *dataSet)
    : m_dataSet(dataSet)
{
}

void DataSetReportData::begin()
{
    // -1 marks that end() has no row to return to.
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

QString DataSetReportData::fieldText(int field) const
{
    return vyn::rtl::VarToStr(m_dataSet->value(field));
}

bool DataSetReportData::fieldIsNumeric(int field) const
{
    return vyn::rtl::isNumericField(m_dataSet->fieldType(field));
}

// ---------------------------------------------------------------------------------------

ItemModelReportData::ItemModelReportData(const QAbstractItemModel *model)
    : m_model(model)
{
}

int modelFieldColumn(const QAbstractItemModel *model, const QString &field)
{
    if (!model || field.isEmpty())
        return -1;
    // UserRole headers of every column are tried before display titles, so a UserRole match in
    // column 3 beats a title match in column 0.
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
    // With 3 rows, m_row steps to 1 and 2, then reaches 3 and ends the loop.
    return m_model && ++m_row < m_model->rowCount();
}

QString ItemModelReportData::fieldText(int field) const
{
    return vyn::rtl::VarToStr(m_model->data(m_model->index(m_row, field)));
}

bool ItemModelReportData::fieldIsNumeric(int field) const
{
    // Row 0 decides for the whole column; an empty model counts as not numeric.
    return m_model && m_model->rowCount() > 0
        && vyn::rtl::isNumericValue(m_model->data(m_model->index(0, field)));
}

} // namespace vyn::report

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupSource.h"

#include "Convert.h"
#include "DataSet.h"

namespace vyn::widgets {

namespace {

// Rows are stored and looked up by the key's text, so a key of another type finds its row when its
// text is the same.
QString keyText(const QVariant &key)
{
    return vyn::rtl::VarToStr(key);
}

} // namespace

LookupSource::LookupSource(std::unique_ptr<vyn::rtl::DataSet> dataSet, const QString &keyField,
                           std::unique_ptr<vyn::rtl::DataSource> dataSource)
    : m_dataSet(std::move(dataSet))
    , m_dataSource(std::move(dataSource))
    , m_keyField(keyField)
{
}

LookupSource::~LookupSource()
{
    // The source refers to the set: release it first.
    m_dataSource.reset();
}

void LookupSource::load() const
{
    // Set before anything can fail: a set that does not open, or has no key field, leaves the map
    // empty and is not tried again until reset().
    m_loaded = true;
    m_rows.clear();
    if (!m_dataSet)
        return;
    if (!m_dataSet->isActive() && !m_dataSet->open())
        return;
    m_dataSet->fetchAll();
    const int key = m_dataSet->fieldIndex(m_keyField);
    if (key < 0)
        return;
    for (int r = 0; r < m_dataSet->recordCount(); ++r)
        m_rows.emplace(keyText(m_dataSet->value(r, key)), r);
}

int LookupSource::row(const QVariant &key) const
{
    if (!m_loaded)
        load();
    if (vyn::rtl::VarIsNull(key))
        return -1;
    const auto it = m_rows.find(keyText(key));
    return it == m_rows.end() ? -1 : it->second;
}

QString LookupSource::text(const QVariant &key, const QString &field) const
{
    const int r = row(key);
    // A row number of 0 or more comes only from a successful load, so the data set exists below.
    if (r < 0)
        return QString();
    return vyn::rtl::VarToStr(m_dataSet->value(r, m_dataSet->fieldIndex(field)));
}

void LookupSource::reset()
{
    // The next lookup reads the rows anew; a set already open is not reopened for it.
    m_loaded = false;
    m_rows.clear();
}

} // namespace vyn::widgets

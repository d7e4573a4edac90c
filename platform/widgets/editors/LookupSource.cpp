// SPDX-License-Identifier: GPL-3.0-or-later
#include "LookupSource.h"

#include "Convert.h"
#include "DataSet.h"

namespace vyn::widgets {

namespace {

// Both the cached keys and the key looked up pass through here, so they match by their text, not
// by their variant type.
QString keyText(const QVariant &key)
{
    return vyn::rtl::VarToStr(key);
}

}   // namespace

LookupSource::LookupSource(vyn::rtl::DataSource *source, const QString &keyField)
    : m_source(source),
      m_keyField(keyField)
{}

// m_owned is declared before m_source and so is set first; m_source can then read the pointer it
// holds.
LookupSource::LookupSource(std::unique_ptr<vyn::rtl::DataSource> source, const QString &keyField)
    : m_owned(std::move(source)),
      m_source(m_owned.get()),
      m_keyField(keyField)
{}

LookupSource::~LookupSource() = default;

vyn::rtl::DataSet *LookupSource::dataSet() const
{
    return m_source ? m_source->dataSet() : nullptr;
}

void LookupSource::load() const
{
    // Set before the early returns: a missing set, a failed open or an unknown key field leaves an
    // empty cache, not tried again until reset().
    m_loaded = true;
    m_rows.clear();
    vyn::rtl::DataSet *set = dataSet();
    if (!set)
        return;
    if (!set->isActive() && !set->open())
        return;
    set->fetchAll();
    const int key = set->fieldIndex(m_keyField);
    if (key < 0)
        return;
    // emplace keeps the first row of a repeated key: keys A, B, A give A -> 0 and B -> 1.
    for (int r = 0; r < set->recordCount(); ++r)
        m_rows.emplace(keyText(set->value(r, key)), r);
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
    if (r < 0)
        return QString();
    const vyn::rtl::DataSet *set = dataSet();
    return vyn::rtl::VarToStr(set->value(r, set->fieldIndex(field)));
}

void LookupSource::reset()
{
    m_loaded = false;
    m_rows.clear();
}

}   // namespace vyn::widgets

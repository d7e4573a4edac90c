// SPDX-License-Identifier: GPL-3.0-or-later
#include "MasterParams.h"

#include "Convert.h"
#include "DataSet.h"

namespace vyn::rtl {

// Holds query parameters by upper-case name and lets the current row of a master source override
// them. setMaster() connects the source's signals to the query's callback, and values() then reads
// the row afresh on each call. The connections belong to the context and the source, not to this
// object, so they are cut here.
MasterParams::~MasterParams()
{
    disconnectMaster();
}

void MasterParams::set(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

QVariant MasterParams::get(const QString &name) const
{
    return m_params.value(name.toUpper());
}

void MasterParams::clear()
{
    m_params.clear();
}

void MasterParams::disconnectMaster()
{
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
}

void MasterParams::setMaster(QObject *context, DataSource *master, std::function<void()> follow)
{
    // The old connections go first, or the previous master would keep calling its callback. A null
    // master only detaches.
    disconnectMaster();
    m_master = master;
    if (master) {
        m_connections << QObject::connect(master, &DataSource::currentChanged, context, follow)
                      << QObject::connect(master, &DataSource::dataReset, context, follow);
    }
}

QVariantList MasterParams::values(const QStringList &names) const
{
    const DataSet *m = m_master ? m_master->dataSet() : nullptr;
    QVariantList values;
    values.reserve(names.size());
    for (const QString &name : names) {
        const int column = m && !name.isEmpty() ? m->fieldIndex(name) : -1;
        if (column >= 0) {
            const QVariant v = m->isActive() ? m->value(m->currentRow(), column) : QVariant();
            // A matching column without a current row yields NULL; it does not fall back to the
            // value set by name.
            values << (v.isValid() ? v : NullVariant());
        } else {
            values << m_params.value(name.toUpper());
        }
    }
    return values;
}

bool MasterParams::sameValues(const QVariantList &a, const QVariantList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool nullA = !a[i].isValid() || VarIsNull(a[i]);
        const bool nullB = !b[i].isValid() || VarIsNull(b[i]);
        // Types are compared first because QVariant converts numbers when comparing: an int 1 and
        // a double 1.0 count as different here.
        if (nullA || nullB ? nullA != nullB : a[i].typeId() != b[i].typeId() || a[i] != b[i])
            return false;
    }
    return true;
}

}   // namespace vyn::rtl

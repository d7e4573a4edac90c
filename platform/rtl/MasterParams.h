// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parameters of a query by name, and its master source: a parameter named like a column of the
// master takes that column's value in the master's current row, and the query is told when the
// master moves or is reread. The query decides whether the new values call for reopening.

#include "vynrtl_export.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace vyn::rtl {

class DataSource;

class VYNRTL_EXPORT MasterParams
{
public:
    MasterParams() = default;
    ~MasterParams();
    MasterParams(const MasterParams &) = delete;
    MasterParams &operator=(const MasterParams &) = delete;

    void set(const QString &name, const QVariant &value);   // kept until clear()
    QVariant get(const QString &name) const;
    void clear();

    // `follow` runs (with `context` alive) whenever the master's current row changes or it is reread.
    void setMaster(QObject *context, DataSource *master, std::function<void()> follow);
    DataSource *master() const { return m_master; }

    // By name: the master's column in its current row (NULL while it has none), else the value set
    // (invalid when none was set).
    QVariantList values(const QStringList &names) const;
    // NULL equals NULL (an invalid value counts as NULL); other values by type and value.
    static bool sameValues(const QVariantList &a, const QVariantList &b);

private:
    void disconnectMaster();

    QHash<QString, QVariant> m_params;   // by upper-case name
    QPointer<DataSource> m_master;
    QList<QMetaObject::Connection> m_connections;
};

}   // namespace vyn::rtl

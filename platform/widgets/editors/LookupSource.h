// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows behind a lookup combo: a data set read once into a key -> row cache, so that a grid
// column with a lookup item runs no query per row.

#include "vynwidgets_export.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <unordered_map>

namespace vyn::rtl {
class DataSet;
class DataSource;
}   // namespace vyn::rtl

namespace vyn::widgets {

class VYNWIDGETS_EXPORT LookupSource
{
public:
    // Rows of a data source that stays its owner's.
    LookupSource(vyn::rtl::DataSource *source, const QString &keyField);
    // Takes over the data source and with it its children (the data set, when it is one).
    LookupSource(std::unique_ptr<vyn::rtl::DataSource> source, const QString &keyField);
    ~LookupSource();

    vyn::rtl::DataSet *dataSet() const;
    vyn::rtl::DataSource *dataSource() const { return m_source.data(); }
    QString keyField() const { return m_keyField; }

    // The row of a key (-1: none); the first call opens the data set and reads every row.
    int row(const QVariant &key) const;
    // The text of a field in the row of a key; "" when the key is not there.
    QString text(const QVariant &key, const QString &field) const;
    // Forgets the cache (the next use reads the rows again).
    void reset();

private:
    void load() const;

    std::unique_ptr<vyn::rtl::DataSource> m_owned;
    QPointer<vyn::rtl::DataSource> m_source;
    QString m_keyField;
    mutable bool m_loaded = false;
    mutable std::unordered_map<QString, int> m_rows;
};

}   // namespace vyn::widgets

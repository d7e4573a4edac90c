// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maps, sets and presentation sets as short texts for comparisons.

#include "uvynMap.h"
#include "uvynPresentationSet.h"
#include "uvynSet.h"
#include "QStringPrint.h"

#include <QStringList>
#include <ostream>

// "key=value" items in key order, joined by ";".
inline QString mapText(const TvynMap<QString> &map)
{
    QStringList items;
    for (auto it = map.begin(); it != map.end(); ++it)
        items << it->first + u'=' + it->second;
    return items.join(u';');
}

// The flags in order, joined by ";".
inline QString setText(const TvynSet<QString> &set)
{
    QStringList items;
    for (auto it = set.begin(); it != set.end(); ++it)
        items << *it;
    return items.join(u';');
}

// "TABLE.FIELD" of every entry, in order.
inline QStringList entryNames(const TvynPresentationSetList &list)
{
    QStringList names;
    for (const TvynPresentationSet &e : list.zestawy)
        names << e.tabela + u'.' + e.pole;
    return names;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynBase: shared static helpers: parsers of the compact text lists ("KEY=value:KEY2=value2:"),
// deleting objects, and the version of the framework layer.

#include "uvynMap.h"
#include "uvynSet.h"
#include "vyncore16_export.h"

#include <QString>
#include <QVariant>
#include <memory>

class VYNCORE16_EXPORT TvynBase
{
public:
    TvynBase() = delete;

    // Version of the framework layer ("3.0"); also the version of the registry's module "system".
    static const QString vynBaseVersion;
    static QString vynBaseVer() { return vynBaseVersion; }

    // Items are ended by the separator (a 7-bit character); what follows the last separator is dropped.
    // A map item is key=value: the key is trimmed, the value is kept as it is, every "=" is dropped,
    // the first item of a key wins, and in the value of the key "DB_PATH" each "/" becomes ":".
    static std::unique_ptr<TvynMap<QString>> ParseToTvynMap(const QString &text, char separator);
    // Adds the items of the map's "_@PARSE_MAP" text to the same map as texts; keys already there win.
    // "_@PARSE_MAP" itself stays.
    static void ParseToTvynMap(TvynMap<QVariant> *map, char separator);
    // Set items are trimmed; a text already in the set is not added again.
    static std::unique_ptr<TvynSet<QString>> ParseToTvynSet(const QString &text, char separator);

    // Deletes the object (null is fine) and returns null, for `p = TvynBase::DelObj(p);`.
    template <class T>
    static T *DelObj(T *p)
    {
        delete p;
        return nullptr;
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The database tests: the data module on the test database, the dictionary of the system tables,
// and records of the tables this folder's script makes, each placed in AppIF under its identifier.

#include "AppDmTestSupport.h"
#include "CommonTestSupport.h"
#include "uAppSql.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"

#include <initializer_list>
#include <utility>

namespace common_db {

using vynSqlGlobal::vynDbFieldTypes;

inline TvynFieldMap fields(std::initializer_list<std::pair<const char *, vynDbFieldTypes>> columns)
{
    TvynFieldMap map;
    for (const auto &[name, type] : columns)
        map.emplace(QString::fromLatin1(name), TvynDbFieldDescription(type, false, false, QString()));
    return map;
}

inline void place(const char *identifier, const char *name, const TvynFieldMap &columns, bool view = false)
{
    const int n = AppIF->IConst(QString::fromLatin1(identifier));
    auto *record = new TvynTable(QString::fromLatin1(name), columns, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT);
    if (view) {
        delete AppIF->Views.Val(n);
        AppIF->Views.InsOvr(n, record);
    } else {
        delete AppIF->Tables.Val(n);
        AppIF->Tables.InsOvr(n, record);
    }
}

// Once per test program.
inline void prepare()
{
    if (AppSql)
        return;
    commonIF();
    appDM();
    AppSql = new TAppSql();
    using namespace vynSqlGlobal;
    place("MI_JM", "JM", fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"SYMBOL", dbfText}}));
    place("MI_RKB", "RAPORTY_KB", fields({{"ID", dbfInteger}, {"FK_RBN", dbfInteger}}));
    place("MI_PRD2JM", "V_PRD2JM", fields({{"ID", dbfInteger}, {"FK_PRD", dbfInteger}, {"BAZOWA", dbfInteger}}), true);
}

inline TvynTable *table(const char *identifier)
{
    return AppIF->Tables.Val(AppIF->IConst(QString::fromLatin1(identifier)));
}

}   // namespace common_db

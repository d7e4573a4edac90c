// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the demand lists share: a condition of one value, the shared quantity editor and the key of
// the login in progress (the condition value "-1", which no row has, without one).

#include "uAppData.h"
#include "uvynSql.h"

#include <QString>

namespace dmd {

inline const char *const kIlosc = "cxerIlosc";

inline TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

// "ID" of the login in progress (AppData's free values), "" without a session.
inline QString login()
{
    return AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString();
}

// The login's key for a condition: "-1" without a session.
inline QString kluczLoginu()
{
    const QString id = login();
    return id.isEmpty() ? QStringLiteral("-1") : id;
}

}   // namespace dmd

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's logic and windows share: the texts of their keys, a map's integer and the
// equality condition of a column.

#include "uAppLog.h"
#include "uvynSql.h"

#include <QString>

namespace rte {

inline const QString kZero = QStringLiteral("0");
using AppLog::kJeden;
inline const QString kKod = QStringLiteral("KOD");
inline const QString kFkTpr = QStringLiteral("FK_TPR");
// The label of a form's binding that the field messages do not name, and the list's title parameter.
inline const QString kOpisPola = QStringLiteral("opis...");
inline const QString kParametrTytulu = QStringLiteral("_@TITLE");

// The integer of the map's text; 0 when it is missing, empty or not a number (a list of keys too).
inline int Liczba(const TAppMapa *mapa, const QString &klucz)
{
    bool ok = false;
    const int n = AppLog::vynValue(mapa, klucz).trimmed().toInt(&ok);
    return ok ? n : 0;
}

inline TvynDbWhereConditions Warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

inline TvynDbWhereConditions Rowne(const QString &wartosc)
{
    return Warunek(vynSqlGlobal::woEqual, wartosc);
}

}   // namespace rte

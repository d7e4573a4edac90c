// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the stock-for-issue list and the feature stock lists share: their conditions (a view column,
// "=" or "<>", no second value, flags off), the price list of FK_CNN ("0" or absent: the default
// price list, whose key is written back into the parameter), the values remembered in the login
// map until the program ends, and the grid's "like" search over code, barcode and name.

#include "uAppLog.h"
#include "uvynSql.h"

#include <QString>

class TxfmListaBazowa;

namespace wd {

using AppLog::kJeden;
inline const QString kZero = QStringLiteral("0");
inline const QString kFkCnn = QStringLiteral("FK_CNN");
// Whether the last stock-for-issue list closed with all stock shown.
inline const QString kStanyZerowe = QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE");

// A fixed condition (kept for the frame's life) or a per-refresh one.
void staly(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc,
           vynSqlGlobal::vynWhereOperators op = vynSqlGlobal::woEqual);
void biezacy(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc);

// The caller's warehouse and price list (FK_MGZ, FK_CNN) kept as their keys alone, each other part
// named in the log, so that the list's conditions and refreshes of a row see no bad part.
void kluczeMagazynuICennika(TxfmListaBazowa &lista);

// FK_CNN, the default price list's key when it is "0" or absent (then written into the parameter).
QString cennik(TxfmListaBazowa &lista);

// The login map's remembered value; empty when absent.
QString zapamietane(const QString &klucz);
void zapamietaj(const QString &klucz, const QString &wartosc);

}   // namespace wd

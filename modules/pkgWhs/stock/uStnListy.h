// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the stock lists share: the warehouse key of a parameter or command map as a validated
// whole number, and the command "aktualizuj_warunki" that replaces the one fixed condition on
// the warehouse column with the map's FK_MGZ (1; an empty or non-numeric FK_MGZ changes nothing);
// any other command is "Wywołanie nieznanego polecenia!" and 0.

#include "uvynSql.h"

#include <QString>
#include <map>

class TxfmListaBazowa;

namespace whs {

using TMapa = std::map<QString, QString>;

inline const QString kAktualizujWarunki = QStringLiteral("aktualizuj_warunki");
inline const QString kFkMgz = QStringLiteral("FK_MGZ");

// The key as digits, empty when absent; a value that is no whole number is logged and empty.
QString klucz(const QString &tekst, const char *skad);
// The fixed condition on the column replaced by one with the value (nothing for an empty value).
void zamienWarunek(TxfmListaBazowa &lista, const QString &pole, vynSqlGlobal::vynWhereOperators op,
                   const QString &wartosc);
// The command as above.
int aktualizujWarunki(TxfmListaBazowa &lista, const QString &polecenie, const TMapa *wartosci, const QString &pole,
                      vynSqlGlobal::vynWhereOperators op);

}   // namespace whs

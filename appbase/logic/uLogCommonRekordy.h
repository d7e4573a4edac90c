// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to LogCommon: the record objects AppIF holds by identifier name, and where-texts of
// equality conditions written by each column's type.

#include "Identifiers.h"
#include "uvynSql.h"

#include <QString>
#include <initializer_list>
#include <utility>

class TvynTable;
class TvynView;

namespace vyn::logcommon {

// The table (or view) record under the identifier; null when AppIF, its lookup or the entry is missing.
// The name is a literal checked when the program is built; tabelaWgNazwy takes one known only at run time.
TvynTable *tabela(ident::Name identyfikator);
TvynView *widok(ident::Name identyfikator);
TvynTable *tabelaWgNazwy(const QString &identyfikator);

// " WHERE a = x AND b = y" with each value written for its column.
QString rowne(const TvynView &widok, std::initializer_list<std::pair<QString, QString>> warunki);

TvynDbWhereConditions warunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc);

}   // namespace vyn::logcommon

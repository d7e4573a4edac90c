// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the item operations share: rows read by key or by equal columns through the dictionary
// records of an identifier, messages, and the procedure calls of their own back-end.

#include "uAppLog.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>

class QWidget;
class TLog;
class TvynDbTech;
class TvynView;

namespace dpz::op {

using TRowne = std::initializer_list<std::pair<const char *, QString>>;

extern const QString kZero;
using AppLog::kJeden;

// The column of a row read; the default when it is empty or missing.
QString pole(const TAppMapa &wiersz, const char *kolumna, const QString &domyslna = QString());

// The table row (or view row) of the identifier whose key is the text; empty when there is none.
TAppMapa Wiersz(int identyfikator, const QString &klucz);
TAppMapa WierszWidoku(int identyfikator, const QString &klucz);
// The where-text of the record for columns equal to the values.
QString Warunek(const TvynView &rekord, TRowne rowne);
// Whether a row of the identifier's table has the columns equal to the values.
bool Istnieje(int identyfikator, TRowne rowne);
// The first row of the identifier's table (view) with the columns equal to the values; empty when none.
TAppMapa WierszGdzie(int identyfikator, TRowne rowne, bool widok = false);
// The work on a back-end of its own, in one transaction with the records the logic object moves
// (ZmienDbTech): committed when the work answers positively, else rolled back; the back-end is freed
// afterwards. The work's result; -1 when no back-end could be made.
int WTransakcji(TLog &log, const std::function<int(TvynDbTech *dbt)> &praca);
// The information message (no auto-close).
void Informacja(const char *tekst);
// The warning question: whether the user said "Tak".
bool Pytanie(const QString &tekst);

}   // namespace dpz::op

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's logic classes share: the helpers of all plug-ins' logic classes, the values of a
// column, the existence of a link row and the insert of a record through the logic object of its
// identifier.

#include "uLog.h"
#include "uvynPomocLogiki.h"

#include <QString>
#include <QStringList>

class QWidget;
class TvynDbTech;
class TvynTable;
class TvynView;

namespace mch {

// The logic helpers the plug-ins share (views/lists/uvynPomocLogiki.h).
using vyn::views::Klucze;
using vyn::views::Odmowa;
using vyn::views::PrzeniesRekordy;
using vyn::views::SprawdzUnikalnosc;
using vyn::views::Tabela;
using vyn::views::TekstBledu;
using vyn::views::TekstKluczy;
using vyn::views::TKomunikat;
using vyn::views::Unikalne;
using vyn::views::Wybierz;
using vyn::views::WybraneKlucze;

// The values of the column in the rows of the view (or table) that hold the values of the map, as
// read; none without a view.
QStringList Wartosci(TvynView *widok, const QString &kolumna, const TAppMapa &warunki);
// The same values trimmed and comma-separated; empty when there are none.
QString ListaWartosci(TvynView *widok, const QString &kolumna, const TAppMapa &warunki);
// Whether the employee may be assigned; an inactive one is refused with the information
// "Nie można przydzielić nieaktywnego pracownika.".
bool PracownikAktywny(int pracownik);
// Whether the table holds a row with value a in column kolumnaA and b in kolumnaB.
bool JestPara(TvynTable *tabela, const QString &kolumnaA, int a, const QString &kolumnaB, int b);
// A new record of the identifier from the values: through TLog::Zapisz of its logic object (key "0",
// validation and the required checks as `sprawdzaj` says) or, while it has none, through its table
// with a key of the generator ("P_SRWDZL_ID"). The new key; 0 or less when refused.
int WstawRekord(int identyfikator, const char *generator, TAppMapa &wartosci, bool sprawdzaj);

}   // namespace mch

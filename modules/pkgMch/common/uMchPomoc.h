// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's logic classes share: choosing in the list window of an identifier, the keys a
// multi-selection leaves behind, the existence of a link row, the uniqueness test of a column and
// the insert of a record through the logic object of its identifier.

#include "uLog.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

class QWidget;
class TvynDbTech;
class TvynTable;
class TvynView;

namespace mch {

// One message of a logic class's error list.
struct TKomunikat
{
    int kod;
    const char *tekst;
};

// The text of the code in the list; empty for any other code.
QString TekstBledu(int kod, std::initializer_list<TKomunikat> lista);

// The list window of the identifier number in choose mode (itself as logic and SQL identifier)
// with the params: the chosen key, 0 or less when nothing was chosen.
int Wybierz(int identyfikator, TAppMapa &params, QWidget *owner);
// The positive integer keys of a comma-separated text, in its order; anything else is left out.
QList<int> Klucze(const QString &lista);
// The keys as comma-separated text, in their order.
QString TekstKluczy(const QList<int> &klucze);
// The table record of the identifier number; null without one.
TvynTable *Tabela(int identyfikator);
// The table record and the view record of the identifier moved onto the back-end (a logic object
// whose transaction its dependent rows share).
void PrzeniesRekordy(int identyfikator, TvynDbTech *dbt);
// The integer keys of "_@PK_LIST" (comma-separated) in the order chosen; others are left out.
QList<int> WybraneKlucze(const TAppMapa &params);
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
// Whether no row of the table but record pk (among the rows of the WHERE text, all when empty) holds
// the record's value of the column.
bool Unikalne(TvynTable *tabela, const QString &kolumna, const TAppMapa *wartosci, const QString &pk,
              const QString &where = QString());
// The validation of a column that must be unique (among the rows of the WHERE text): 1, or (the
// column named in `pole`) the code shown by the logic object as an information.
int SprawdzUnikalnosc(TLog &log, const QString &kolumna, const TAppMapa *wartosci, const QString &pk, int kod,
                      QString &pole, const QString &where = QString());
// The code shown by the logic object as an information, with the column named in `pole`.
int Odmowa(TLog &log, const QString &kolumna, int kod, QString &pole);
// A new record of the identifier from the values: through TLog::Zapisz of its logic object (key "0",
// validation and the required checks as `sprawdzaj` says) or, while it has none, through its table
// with a key of the generator ("P_SRWDZL_ID"). The new key; 0 or less when refused.
int WstawRekord(int identyfikator, const char *generator, TAppMapa &wartosci, bool sprawdzaj);

} // namespace mch

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-ins' logic classes share: choosing in the list window of an identifier, the keys a
// multi-selection leaves behind, the table record of an identifier and the move of its records onto
// a back-end, the uniqueness test of a column, the text of a code in an error list, a reservation
// set through the reservation procedure.

#include "pkgXViews_export.h"
#include "uLogPrzeniesienie.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>

class QWidget;
class TLog;
class TvynDbTech;
class TvynTable;
class TvynView;

using TAppMapa = std::map<QString, QString>;

namespace vyn::views {

// One message of a logic class's error list.
struct TKomunikat
{
    int kod;
    const char *tekst;
};

// The text of the code in the list; empty for any other code.
PKGXVIEWS_EXPORT QString TekstBledu(int kod, std::span<const TKomunikat> lista);
PKGXVIEWS_EXPORT QString TekstBledu(int kod, std::initializer_list<TKomunikat> lista);

// The list window of the identifier number in choose mode (itself as logic and SQL identifier)
// with the params: the chosen key, 0 or less when nothing was chosen.
PKGXVIEWS_EXPORT int Wybierz(int identyfikator, TAppMapa &params, QWidget *owner);
// The positive integer keys of a comma-separated text, in its order; anything else is left out.
PKGXVIEWS_EXPORT QList<int> Klucze(const QString &lista);
// The keys as comma-separated text, in their order.
PKGXVIEWS_EXPORT QString TekstKluczy(const QList<int> &klucze);
// The keys of a list that travels as text: whole numbers (each within INTEGER) separated by commas
// or line breaks, blanks around each allowed, in their order; empty when anything else is in it.
// Nothing of such a list reaches SQL or a procedure unchecked.
PKGXVIEWS_EXPORT QStringList KluczeCalkowite(const QString &tekst);
// A key no row holds (keys and statuses never reach the largest INTEGER), above 0 so that a list
// taking only positive keys takes it too: what a parameter given with no readable key stands for.
inline const QString kKluczBezWiersza = QStringLiteral("2147483647");
// The keys of a list's parameter (whole numbers within INTEGER, separated by commas or line breaks),
// in their order: a part that is none is left out with a WARNING line naming the list, the parameter
// and the part, so that one bad key empties no list and reaches no SQL; a parameter whose every part
// is none gives kKluczBezWiersza alone, so that its condition shows no row.
PKGXVIEWS_EXPORT QStringList KluczeParametru(const QString &tekst, const QString &lista, const QString &parametr);
// The first of those keys, for a parameter of one key; empty when it holds none.
PKGXVIEWS_EXPORT QString KluczParametru(const QString &tekst, const QString &lista, const QString &parametr);
// The integer keys of "_@PK_LIST" (comma-separated) in the order chosen; others are left out.
PKGXVIEWS_EXPORT QList<int> WybraneKlucze(const TAppMapa &params);
// The table record of the identifier number; null without one.
PKGXVIEWS_EXPORT TvynTable *Tabela(int identyfikator);
// The view record of the identifier number; null without one.
PKGXVIEWS_EXPORT TvynView *Widok(int identyfikator);
// The row of the record (table or view) whose key is the integer text; empty when there is none or
// it cannot be read.
PKGXVIEWS_EXPORT std::map<QString, QString> RekordKlucza(TvynView *widok, const QString &klucz);
// The table record and the view record of the identifier moved onto the back-end (a logic object
// whose transaction its dependent rows share).
PKGXVIEWS_EXPORT void PrzeniesRekordy(int identyfikator, TvynDbTech *dbt);
// The records of a list moved onto the back-end (the logic base's move).
using ::PrzeniesRekordy;
using ::TPrzeniesienie;
// Whether no row of the table but record pk (among the rows of the WHERE text, all when empty) holds
// the record's value of the column.
PKGXVIEWS_EXPORT bool Unikalne(TvynTable *tabela, const QString &kolumna, const TAppMapa *wartosci, const QString &pk,
                               const QString &where = QString());
// Whether a row of the table registered under the identifier, other than record pk ("0": any row),
// holds the value in the column (compared in upper case); false without the table.
PKGXVIEWS_EXPORT bool WartoscZajeta(const char *identyfikator, const QString &kolumna, const QString &wartosc,
                                    const QString &pk = QStringLiteral("0"));
// The validation of a column that must be unique (among the rows of the WHERE text): 1, or (the
// column named in `pole`) the code shown by the logic object as an information.
PKGXVIEWS_EXPORT int SprawdzUnikalnosc(TLog &log, const QString &kolumna, const TAppMapa *wartosci, const QString &pk,
                                       int kod, QString &pole, const QString &where = QString());
// The work on a back-end of its own with the logic object's records moved onto it (TLog::Transakcja):
// committed when the work ends above 0, rolled back otherwise. The work's result, -1 when the
// transaction could not start or the commit failed.
PKGXVIEWS_EXPORT int WTransakcji(TLog &log, const std::function<int()> &praca);
// The same for work that runs statements on that back-end itself and decides the commit apart from
// its result: committed only when the work sets `zatwierdz`; rolled back when it does not, or when
// it throws (the back-end is freed and the exception goes on). The work's result; -1 when the
// transaction could not start or the asked commit failed.
PKGXVIEWS_EXPORT int WTransakcji(TLog &log, const std::function<int(TvynDbTech *dbt, bool &zatwierdz)> &praca);
// Whether the row `rodzic` of a table forming a tree through the parent column is `grupa` or lies
// below it: the walk up over every row's parent, read at once, stops at the top or at a row seen
// before (a loop written by SQL). False for a parent below 1.
PKGXVIEWS_EXPORT bool WGalezi(TvynTable *tabela, const QString &kolumnaRodzica, int rodzic, int grupa);
// The code shown by the logic object as an information, with the column named in `pole`.
PKGXVIEWS_EXPORT int Odmowa(TLog &log, const QString &kolumna, int kod, QString &pole);
// Sets a line's reservation of a batch (`partia` empty: its row without a batch) to `ilosc` through
// the reservation procedure (P_RZW_REZERWACJE, mode 2), so that its checks hold; `dpz` a document
// line's key or `rbf` an issue line's. The procedure's result (its refusal shown as it answers).
PKGXVIEWS_EXPORT int UstawRezerwacje(const QString &dpz, const QString &rbf, const QString &partia,
                                     const QString &ilosc);

}   // namespace vyn::views

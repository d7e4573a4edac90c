// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a list adds to the base list's panels: a captioned command button after another button of
// the button panel, and an empty tab page of the detail panel ready for a dependent list.
//
//     sbImport = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbImport", "Import", "Import danych z Excela");
//     tsAdr = StronaSzczegolow(pcDetails, 3, "tsAdr", "Adresy");

#include "pkgXViews_export.h"

#include <QString>
#include <initializer_list>
#include <map>

class QObject;
class QTabWidget;
class QToolButton;
class QWidget;
class TxfmListaBazowa;

// A text button (UTF-8 caption and hint) placed right after `po` in the button panel.
PKGXVIEWS_EXPORT QToolButton *PrzyciskZaPoleceniem(TxfmListaBazowa &lista, QToolButton *po, const char *nazwa,
                                                   const char *tekst, const char *podpowiedz);

// A page with an empty vertical layout, inserted at the position with the UTF-8 caption.
PKGXVIEWS_EXPORT QWidget *StronaSzczegolow(QTabWidget *strony, int pozycja, const char *nazwa, const char *podpis);

// The print `wydruk` ("PI_...") of the selected rows (their keys in "_@PK_LIST") for the data
// identifier `dane`, titled with the current row's KOD: the opener's result, 0 when no row.
PKGXVIEWS_EXPORT int DrukujZaznaczone(TxfmListaBazowa &lista, const char *wydruk, const char *dane);

// A permanent condition of the list's refresh, which every refresh applies besides the filters':
// `pole` compared by the operator (vynSqlGlobal::vynWhereOperators) with the value.
PKGXVIEWS_EXPORT void WarunekStaly(TxfmListaBazowa &lista, const QString &pole, int op, const QString &wartosc);

// One fixed condition that the command "aktualizuj_warunki" sets from its map: `pole` compared by
// `op` (vynSqlGlobal::vynWhereOperators) with the map's value under `klucz` (empty: under `pole`).
// The value `wszystkie` (when given) drops the condition; an empty value goes as `pusta` says.
struct WarunekPolecenia
{
    enum Pusta { Porownuje, Usuwa, Zostawia, Wstrzymuje };   // compared / dropped / kept / all kept
    QString pole;
    int op = 0;
    QString klucz;
    QString wszystkie;
    Pusta pusta = Porownuje;
};

// The command "aktualizuj_warunki": the conditions replaced (1; none when a Wstrzymuje value is
// empty); any other command is 0, with "Wywołanie nieznanego polecenia!" when `komunikat`.
PKGXVIEWS_EXPORT int AktualizujWarunki(TxfmListaBazowa &lista, const QString &polecenie,
                                       const std::map<QString, QString> *wartosci,
                                       std::initializer_list<WarunekPolecenia> warunki, bool komunikat = true);

// The logged-in user's period as a permanent condition of the list: `poleDaty` between the first
// and the last day of the PRZEDZIALY_CZASOWE row that `poleOkresu` of the user's UZYTKOWNICY row
// names, counted from now; nothing when that period's number is 0 or cannot be read.
PKGXVIEWS_EXPORT void WarunekOkresuUzytkownika(TxfmListaBazowa &lista, const char *poleOkresu, const char *poleDaty);

// The generated view of the action (a "TARVO_PREZENTACJA_..." presentation) on the page, following
// the data source by the link "TABLE.FIELD:MASTER_FIELD"; nothing without the interface.
PKGXVIEWS_EXPORT void WidokNaStronie(const char *akcja, const char *zaleznePole, QWidget *strona, QObject *zrodlo);

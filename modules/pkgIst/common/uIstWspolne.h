// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's objects share: the rights of its records, today's date as the forms and the
// report read it, and a list's columns over the data module's editors and the list's own.

#include "uLog.h"
#include "uxfmKolumny.h"

#include <QDate>
#include <functional>
#include <initializer_list>
#include <utility>

class TxfmListaBazowa;

namespace ist {

// The rights tree has no Intrastat right: declarations ask, for every command, the right the main
// window opens their register with ("UPR_SPR_DKM_IMD", sales documents in registers and analyses);
// CN codes belong to the assortment, as the catalogue's other dictionaries ("UPR_MGZ_ASR_EDC" to
// add and edit, "UPR_MGZ_ASR_USW" to delete), so the product editors' users may add a code.
inline const QString kPrawoDeklaracji = QStringLiteral("UPR_SPR_DKM_IMD");
TLog::TPrawa PrawaKodowCn();

// Today, through one function that a test may replace (an empty function restores the clock).
QDate Dzisiaj();
void UstawDzisiaj(std::function<QDate()> funkcja);

// The list's columns over the data module's editors, a read-only text list item of its own (value,
// text) under the name `slownik` when given, and the footer of the grid.
struct TSlownikListy
{
    const char *nazwa = nullptr;
    std::initializer_list<std::pair<int, const char *>> wartosci;
};
void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                  TSlownikListy slownik = {});

// A count or sum under a column of the footer and of the group footers, with its format.
struct TStopka
{
    const char *pole;
    bool suma;
    const char *format;
};
void Stopka(TxfmListaBazowa &lista, std::initializer_list<TStopka> pozycje);

}   // namespace ist

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in's dictionary lists share one shape: their columns over the data module's editors, one
// column sorted ascending with the count under it, a default title; some add a details tab holding
// the exchange-rate list (MI_KWL) of the current row, or a button of their own.

#include "uxfmKolumny.h"

#include <memory>

class QString;
class QToolButton;
class QWidget;
class TxfmLista;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
}   // namespace vyn::widgets

namespace dic {

// The columns over the data module's editors (and `wlasny`, an editor of the list's own), the
// ascending sort on `sortowana` and, unless `licznik` is false, the count under it.
void UlozSlownik(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny,
                 const char *sortowana = "KOD", bool licznik = true,
                 std::shared_ptr<vyn::widgets::EditItem> wlasny = nullptr);

// _@TITLE set to the title unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const QString &tytul);

// After an edit the whole list is read again (the database reorders or relates other rows).
void OdswiezCalaPoEdycji(TxfmListaBazowa &lista);

// A text button of the list's button row, before "Drukuj".
QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const QString &tekst, const QString &podpowiedz);

// The tab page `podpis` added to the details of the list; the rates go into it in RamkaKursow.
QWidget *ZakladkaKursow(TxfmLista &lista, const QString &podpis);

// The exchange-rate list made in the tab page through the application and registered on the main
// grid's data source: it follows the current row, its `poleFk` equal to the row's ID.
void RamkaKursow(TxfmLista &lista, QWidget *strona, const QString &poleFk);

}   // namespace dic

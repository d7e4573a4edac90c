// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in's dictionary lists share one shape: a code column sorted ascending with the count
// under it, and one details tab holding the exchange-rate list (MI_KWL) of the current row.

#include "uxfmKolumny.h"

class QWidget;
class TxfmLista;
class TxfmListaBazowa;

namespace dic {

// The columns, the ascending sort on KOD and the count under KOD.
void UlozSlownik(TxfmListaBazowa &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny);

// The tab page `podpis` added to the details of the list; the rates go into it in RamkaKursow.
QWidget *ZakladkaKursow(TxfmLista &lista, const QString &podpis);

// The exchange-rate list made in the tab page through the application and registered on the main
// grid's data source: it follows the current row, its `poleFk` equal to the row's ID.
void RamkaKursow(TxfmLista &lista, QWidget *strona, const QString &poleFk);

}   // namespace dic

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the failure-report lists share: their grid's display editors (the report status as
// pictures "Nowe", "Przyjęte", "Anulowane" beside the data module's items), making a service order
// from the current report through slot 0 of the logic of MI_SRW, and printing the current report.
// Each does nothing when the list has no current row.

#include "uMchListy.h"

#include <vector>

class QToolButton;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditRepository;
}

namespace szg {

// The data module's editor items and "imSzgStatus".
const vyn::widgets::EditRepository &Repozytorium();

// The order made from the current report: refreshes the list when the result is positive and then,
// with odswiezAwarie, runs the action REFRESH_AWARIE. The operation's result; 0 without a current row
// or without the service-order logic.
int Zlecenie(TxfmListaBazowa &lista, bool odswiezAwarie);

// The print of the current report (PI_SZGPRN).
void Drukuj(TxfmListaBazowa &lista);

// The columns of the register; the information list has the same without the order, effect, cause,
// location and production-order columns.
std::vector<mch::TKolumna> Kolumny(bool rejestr);

// The form of a report list: its component name, the grid with the columns and the display
// editors, the print button shown and "Zlecenie" ("Utwórz zlecenie") after it, which it gives back
// connected to Zlecenie (with odswiezAwarie) and Drukuj.
QToolButton *UlozListe(TxfmListaBazowa &lista, const char *nazwa, const std::vector<mch::TKolumna> &kolumny,
                       bool odswiezAwarie);

}   // namespace szg

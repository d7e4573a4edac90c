// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CRM commands of the contractor and contact-person lists over the current row: an activity
// (MI_AKT) or an all-day calendar event of today (MI_KLN) with the row's key preset under the
// column; the list refreshed when one was saved. Nothing without a current row or the logic.

class TxfmListaBazowa;

namespace crm_polecenia {

void DodajAktywnosc(TxfmListaBazowa &lista, const char *kolumna);
void DodajZdarzenie(TxfmListaBazowa &lista, const char *kolumna);

}   // namespace crm_polecenia

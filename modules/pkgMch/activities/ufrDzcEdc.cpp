// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDzcEdc.h"

// STATUS is the only visible field. The two activity keys are bound as rpUkryte entries so that
// the pair travels with the form's values although the user can't change it here.
TfrDzcEdc::TfrDzcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(
        indeks, edycja, id, wartosci, params, owner,
        {{"STATUS", "Status", "Wynik", rpWynik, 0},
         {"FK_DZC_DZL", "FkDzcDzl", "FK_DZC_DZL", rpUkryte, 0, false},
         {"FK_DZC_DZL_POWIAZANA", "FkDzcDzlPowiazana", "FK_DZC_DZL_POWIAZANA", rpUkryte, 0, false}},
        "Wybierz jeśli wynik nadrzędnej czynności był: ", "Wybierz jeśli wynik nadrzędnej czynności był: ")
{}

#include "moc_ufrDzcEdc.cpp"

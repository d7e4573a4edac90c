// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDczEdc.h"

// The base class builds the form from this field list, so the single ILOSC entry is all it edits.
TfrDczEdc::TfrDczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner, {{"ILOSC", "Ilosc", "Ilość", rpIlosc, 12}},
                       " · ILOŚĆ CZĘŚCI · ", " · ILOŚĆ CZĘŚCI · ")
{}

#include "moc_ufrDczEdc.cpp"

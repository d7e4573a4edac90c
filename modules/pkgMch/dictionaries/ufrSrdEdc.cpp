// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSrdEdc.h"

// The TYP row gives the order type an editor and a binding like those of the other two fields, so
// no separate code has to carry it.
TfrSrdEdc::TfrSrdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"KOD", "Kod", "Kod", rpTekst, 35},
                        {"OPIS", "Opis", "Opis", rpMemo, 500},
                        {"TYP", "Typ", "opis...", rpUkryte, 10}},
                       " · NOWY RODZAJ · ", " · EDYCJA RODZAJU · ")
{}

#include "moc_ufrSrdEdc.cpp"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTmsEdc.h"

// Passes two fields to the shared edit form: a one-line name of up to 100 characters and a memo of
// up to 500.
TfrTmsEdc::TfrTmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"NAZWA", "Nazwa", "Nazwa", rpTekst, 100}, {"OPIS", "Opis", "Opis", rpMemo, 500}},
                       " · NOWY TYP OBIEKTU · ", " · EDYCJA TYPU OBIEKTU · ")
{}

#include "moc_ufrTmsEdc.cpp"

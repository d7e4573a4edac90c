// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGdzEdc.h"

// Sets up the shared dictionary form for an activity group with a text field, a memo field and
// separate titles for adding and editing.
TfrGdzEdc::TfrGdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"NAZWA", "Nazwa", "Nazwa", rpTekst, 100}, {"OPIS", "Opis", "Opis", rpMemo, 500}},
                       " · NOWA GRUPA CZYNNOŚCI · ", " · EDYCJA GRUPY CZYNNOŚCI · ")
{}

#include "moc_ufrGdzEdc.cpp"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLmsEdc.h"

// Passes two fields to the shared edit form: a one-line code of up to 35 characters and a memo of
// up to 500.
TfrLmsEdc::TfrLmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"KOD", "Kod", "Kod", rpTekst, 35}, {"OPIS", "Opis", "Opis", rpMemo, 500}},
                       " · NOWA LOKALIZACJA· ", " · EDYCJA LOKALIZACJI · ")
{}

#include "moc_ufrLmsEdc.cpp"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrLneEdc.h"

// Sets up the form through the base constructor alone: three field rows, each with its caption and
// editor kind, then the titles for a new and an edited line.
TfrLneEdc::TfrLneEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"KOD", "Kod", "Kod", rpTekst, 35},
                        {"NAZWA", "Nazwa", "Nazwa", rpTekst, 100},
                        {"OPIS", "Opis", "Opis", rpMemo, 1000}},
                       " · NOWA LINIA PRODUKCYJNA· ", " · EDYCJA LINII PRODUKCYJNEJ · ")
{}

#include "moc_ufrLneEdc.cpp"

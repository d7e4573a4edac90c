// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMcwEdc.h"

// Sets up the shared dictionary form with WARTOSC as its single field, so the feature's own name
// cannot be changed here.
TfrMcwEdc::TfrMcwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"WARTOSC", "Wartosc", "Wartość cechy", rpTekst, 100}}, " · NOWY ... · ",
                       " · EDYCJA WARTOŚCI CECHY MASZYNY · ")
{}

#include "moc_ufrMcwEdc.cpp"

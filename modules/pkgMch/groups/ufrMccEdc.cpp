// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMccEdc.h"

// Sets up the shared dictionary form for a feature, with the name as the one visible field and
// FK_GMS carried along hidden.
TfrMccEdc::TfrMccEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"NAZWA", "Nazwa", "Nazwa", rpTekst, 100}, {"FK_GMS", "FkGms", "opis...", rpUkryte, 10}},
                       " · NOWA CECHA · ", " · EDYCJA CECHY · ")
{}

#include "moc_ufrMccEdc.cpp"

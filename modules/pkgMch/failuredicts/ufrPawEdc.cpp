// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPawEdc.h"

// Gives the form shared with the effects its titles and the binding label "Opis" for the
// description.
TfrPawEdc::TfrPawEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikAwariiEdc(indeks, edycja, id, wartosci, params, owner, "Opis", " · NOWA PRZYCZYNA AWARII · ",
                          " · EDYCJA PRZYCZYNY AWARII · ")
{}

#include "moc_ufrPawEdc.cpp"

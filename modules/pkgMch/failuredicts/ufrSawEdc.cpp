// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSawEdc.h"

// Labels the description's binding "opis...", unlike the form of causes, while the visible caption
// is still "Opis".
TfrSawEdc::TfrSawEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikAwariiEdc(indeks, edycja, id, wartosci, params, owner, "opis...", " · NOWY SKUTEK AWARII · ",
                          " · EDYCJA SKUTKU AWARII · ")
{}

#include "moc_ufrSawEdc.cpp"

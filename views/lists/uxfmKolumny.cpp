// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmKolumny.h"

#include "uxfmListaBazowa.h"

void DodajKolumny(TxfmListaBazowa &lista, std::initializer_list<TKolumnaListy> kolumny)
{
    for (const TKolumnaListy &k : kolumny)
        lista.DodajKolumne(k.pole, k.szerokosc, k.widoczna, k.wybieralna, k.edytor, k.format);
}

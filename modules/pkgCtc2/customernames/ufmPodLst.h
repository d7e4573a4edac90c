// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPodLst: the products a contractor knows under codes and names of its own (V_PRODUKTY_ODBIORCY,
// MI_POD), a dependent list on FK_POD_KNT in the contractor's tabs. Adding ticks products in their
// selection window (LogPod); no clone.

#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"

class TfmPodLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPodLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPodLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPodLst() override;

private:
    void zbuduj();
};

// The grid of a list of recipients' names: the columns with the flag UZYJ_NAZWY_ODBIORCY as a check
// box (1 ticked, 0 clear), the clone button hidden.
void UstawListeNazwOdbiorcow(TxfmListaZalezna &lista, const char *nazwa, std::initializer_list<TKolumnaListy> kolumny);

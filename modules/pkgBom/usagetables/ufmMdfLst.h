// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMdfLst: the usage tables (V_MACIERZE_DEFINICJE, MI_MDF) with their symbols on the page
// "Symbole"; opened for one variable (parameter ZMIENNA) it shows that variable's tables and a new
// table starts bound to it. No copy.

#include "uxfmLista.h"

class TfmMdfLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMdfLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMdfLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void RamkiZalezne() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    QWidget *tsPrzedzialy = nullptr;

private:
    void zbuduj();
};

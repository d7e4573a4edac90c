// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTsmLst: the vehicle fleet (V_TABOR_SAMOCHODOWY, MI_TSM), titled " · TABOR SAMOCHODOWY · ",
// its status as a picture list ("Dostępny", "W trasie", "Niedostępny"); system rows are listed.

#include "uxfmLista.h"

class TfmTsmLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTsmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTsmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTsmLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

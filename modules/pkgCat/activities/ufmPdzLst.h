// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPdzLst: the recurring activities of a product (V_PRODUKTY_DZIALANIA, MI_PDZ), the card's
// " · CZYNNOŚCI · ".

#include "uxfmListaZalezna.h"

class TfmPdzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};

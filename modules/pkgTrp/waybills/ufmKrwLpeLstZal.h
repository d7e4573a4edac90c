// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKrwLpeLstZal (MI_KRWLPE): the drivers of one waybill (V_KIEROWCY_LPE), the waybill form's tab
// "Kierowcy". A row's key is its LPE_2_PRC link: deleting removes the link only. Drivers are added
// and removed, never edited or copied.

#include "uxfmListaZalezna.h"

class TfmKrwLpeLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmKrwLpeLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKrwLpeLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKrwLpeLstZal() override;

private:
    void zbuduj();
};

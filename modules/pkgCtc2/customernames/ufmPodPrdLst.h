// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPodPrdLst: the recipients that know one product under codes and names of their own
// (V_PRODUKTY_ODBIORCY over MI_POD, MI_PODPRD), a dependent list on FK_POD_PRD in the product form.
// Adding ticks contractors in their selection window (LogPod); no clone.

#include "uxfmListaZalezna.h"

class TfmPodPrdLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPodPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPodPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPodPrdLst() override;

private:
    void zbuduj();
};

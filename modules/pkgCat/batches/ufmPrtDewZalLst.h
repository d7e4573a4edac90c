// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrtDewZalLst: the batch quantities document lines took (V_PRT_DEW, MI_PRTDEW), the tab of the
// batches of one line, with cell selection, the sum of the quantities and the count of rows.

#include "uxfmListaZalezna.h"

class TfmPrtDewZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrtDewZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrtDewZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};

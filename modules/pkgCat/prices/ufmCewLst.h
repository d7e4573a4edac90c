// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCewLst: the evidence prices of one product (V_CENY_EWIDENCYJNE, MI_CEW), the method shown by
// its name; adding, editing and deleting go to the logic object given (LogCew on the product card).

#include "uxfmListaZalezna.h"

class TfmCewLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmCewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};

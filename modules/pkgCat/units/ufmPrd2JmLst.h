// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrd2JmLst: the auxiliary units of one product (V_PRD2JM, MI_PRD2JM), the units tab of the
// product card. The base unit's row never shows.

#include "uxfmListaZalezna.h"

class TfmPrd2JmLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrd2JmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrd2JmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

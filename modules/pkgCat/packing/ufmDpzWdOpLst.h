// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzWdOpLst: the lines of an issue document not packed yet (V_DPZ_WD with ZAPAKOWANO 0,
// MI_DPZWDOP), the rows the packing window drags onto its packages.

#include "uxfmLista.h"

class TfmDpzWdOpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDpzWdOpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzWdOpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

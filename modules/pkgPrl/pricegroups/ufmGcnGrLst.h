// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGcnGrLst: the price groups of a product group (rows of GRUPY_CENOWE_ASORTYMENTU, MI_GCNGR),
// titled " · GRUPY CENOWE · ", sorted on the code; no clone.

#include "uxfmListaZalezna.h"

class TfmGcnGrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmGcnGrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGcnGrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGcnGrLst() override;

    void AfterCreate() override;
};

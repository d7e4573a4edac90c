// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPljToKljLst: the point operations of one card (V_PROGRAM_LOJALNOSCIOWY by FK_KLJ, MI_PLJTOKLJ),
// the dependent list of the card list's tab; it opens with MI_PLJ's logic and view.

#include "uxfmListaZalezna.h"

class TfmPljToKljLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPljToKljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPljToKljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPljToKljLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

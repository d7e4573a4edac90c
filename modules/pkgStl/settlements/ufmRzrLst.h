// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzrLst: receivables and payables (V_ROZRACHUNKI, MI_RZR), the list window of MI_RZR, the list
// under a document or a contractor and the chooser of the settlement form. Under a document
// ("_@MASTER_MI" = MI_DEW) only the unsettled rows show; FK_KNT and FK_WLT of the parameters keep
// to that contractor's and currency's rows. Adding asks for the contractor first (LogRzr).

#include "uxfmListaZalezna.h"

class TfmRzrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzrLst() override;

    void AfterCreate() override;
    void BeforeShow() override;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCenLst: the sale prices (V_CENY, MI_CEN), a dependent list shown in the product windows' tabs,
// titled " · CENY SPRZEDAŻY · ". Prices of inactive price lists never show; the database makes and
// removes the rows, so add, clone and delete are hidden; the edit needs UPR_SPR_ECNSP unless the
// caller names another right, edits the current row only and then tells the host.

#include "uxfmListaZalezna.h"

class TfmCenLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmCenLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCenLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmCenLst() override;

    void AfterCreate() override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};

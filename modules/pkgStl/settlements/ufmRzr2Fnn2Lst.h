// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzr2Fnn2Lst: the settlements of one receivable (V_ROZRACHUNKI_2_FINANSE under FK_RZR,
// MI_RZR2FNN2), the operations that pay it, titled " · ROZLICZENIA · " with their count and sum.
// Adding starts from the receivable; "Rozlicz po numerze przesyłki" looks for the payment by the
// shipment number first. Its delete button is hidden; its delete may offer to delete the operation
// of the only settlement. After each the open contractor receivables list reads its current row again.

#include "uxfmListaZalezna.h"

class TfmRzr2Fnn2Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRzr2Fnn2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzr2Fnn2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzr2Fnn2Lst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    void sbRozliczPrzesylka();

    QToolButton *sbRozliczPrzesylke = nullptr;

private:
    void zbuduj();
};

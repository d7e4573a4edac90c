// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzr2FnnLst: the settlements of one financial operation (V_ROZRACHUNKI_2_FINANSE under FK_FNN,
// MI_RZR2FNN), the receivables the operation pays, titled " · ROZLICZENIA · ". Adding starts from
// the operation; deleting never offers to delete the operation shown. After each add, edit and
// delete the hosting form's notification (OnRecordChanged) runs and the open contractor receivables
// list reads its current row again.

#include "uxfmListaZalezna.h"

class TfmRzr2FnnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRzr2FnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzr2FnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzr2FnnLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
    // The host's notification and the open contractor list's current row, then the result.
    int poZmianie(int wynik);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrdKntLst: the products one contractor supplies (V_KNT_2_PRD under MI_PRDKNT), the
// contractor list's tab "Asortyment dostarczany": products of feature level 0 only, system rows
// hidden. Its add, edit and clone work from the contractor side ("PRD_2_KNT" "1"): the contractor
// is fixed and a new link asks for its product first.

#include "uxfmListaZalezna.h"

class TfmPrdKntLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrdKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrdKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};

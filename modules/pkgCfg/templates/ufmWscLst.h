// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWscLst: the print templates of one report group (MI_WSC over the table WYDRUKI_SCHEMATY), the
// group given by the caller as GRUPA (a whole number; any other text lists nothing and is logged);
// a non-empty NIEAKTYWNY lists the active templates only. Read-only without UPR_QVR_WSC; no adding
// or cloning here (the print form adds templates). Editing passes the print's data sets on.

#include "uxfmLista.h"

class TfmWscLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWscLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWscLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmWscLst() override;

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;

private:
    void zbuduj();
};

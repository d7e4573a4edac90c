// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDplLst: the activity plan (V_DZIALANIA_PLAN, MI_DPL). Plan rows come only from generation:
// the list offers no add or clone, and "Wykonaj" runs Dpl_Planuj, then refreshes whatever came of
// it. No detail panel.

#include "uxfmLista.h"

class QToolButton;

class TfmDplLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDplLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDplLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    // Nothing is added or cloned here: 0.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;

    void sbWykonajClick();

    QToolButton *sbWykonaj = nullptr;

private:
    void zbuduj();
};

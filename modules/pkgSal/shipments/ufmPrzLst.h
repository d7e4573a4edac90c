// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrzLst: the shipments (V_PRZESYLKI, MI_PRZ): no clone; the print button prints the current
// shipment's shipping form.

#include "uxfmLista.h"

class TfmPrzLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void sbDrukujClick();

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRspZalLst: the service receipts of a complaint report (V_RSP, MI_RSP), a dependent list on
// FK_RSP_RZG: new receipts of the kind "RZ", the print "Rewers zgłoszeniowy" and "Utwórz zlecenie
// serwisowe", which hands the receipt to the service orders' logic. No clone.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmRspZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRspZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRspZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;

    void sbDrukujClick();
    void btZlecenieClick();

    QToolButton *btZlecenie = nullptr;

private:
    void zbuduj();
};

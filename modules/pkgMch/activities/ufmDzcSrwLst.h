// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDzcSrwLst: the activities recommended after a service order (MI_DZCSRW over
// V_DZIALANIA_ZALECANE_SERWIS), shown by the order's execution form. It has no record buttons; its
// "Generuj zlecenie z czynności" makes a new order for the order's object and line with the
// selected activities.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisDzcSrwLst;

class TfmDzcSrwLst : public TfmMchListaOpisana<kOpisDzcSrwLst>
{
    Q_OBJECT
public:
    TfmDzcSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDzcSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // Adds through the frame's logic object with the order's key under FK_DZC_DZL of the params;
    // 0 without an order.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    // A new order from the selected recommendations; nothing without an order or a selection.
    void sbGenerujSerwisClick();

    QToolButton *sbGenerujSerwis = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPpcLst: the parcel codes of a product (PRODUKTY_PACZKI, MI_PPC) in LP order; after delete the
// buttons move the focused code one place up or down (the list's logic object's ZmienLp).

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmPpcLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPpcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPpcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void sbWGoreClick();
    void sbWDolClick();

    QToolButton *sbWGore = nullptr;
    QToolButton *sbWDol = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzZdLst (MI_DPZZD over V_DPZ_DS): the items of one supplier order, " · SPECYFIKACJA ZAMÓWIENIA
// · ", only their rows of the base price list (CNN_PODSTAWOWY). "Zmień status realizacji" switches
// the focused item's manual realisation mark through the document lines' logic (MI_DPZ); the open
// supplier orders list then re-reads its current order, this list itself on the item.

#include "uxfmListaZalezna.h"

class TfmDpzZdLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDpzZdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzZdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzZdLst() override;

    void AfterCreate() override;

    void sbStatusRealizacjiClick();

    QToolButton *sbStatusRealizacji = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZszDpzPozLst (MI_ZSZDPZPOZ): the production units behind one order detail (V_ZSZ_DPZ by
// "_@FK_FIELD"), never edited. "Dodaj" ("Planuj"), shown only to a drag source of the waybill's
// delivery lines, plans the chosen units onto the waybill focused in the open waybills list.

#include "uxfmListaZalezna.h"

class TfmZszDpzPozLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZszDpzPozLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZszDpzPozLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZszDpzPozLst() override;

    void AfterCreate() override;
    // One waybill planning call per chosen unit (waybill 0 without an open waybills list, nothing
    // with an open empty one), this list refreshed once, the delivery lines after a positive
    // last result.
    void sbPlanujClick();

    QToolButton *sbPlanuj = nullptr;

private:
    void zbuduj();
};

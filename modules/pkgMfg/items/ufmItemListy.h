// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dependent lists of an order item and of a serial-numbered product: the workers assigned to an
// item (MI_PPRZAL, over the assignments its opener names; read-only, the filter labelled
// "Technologia produkcji") and the waybills that carried a product (MI_LPPLPE, in the order of their
// date of issue).

#include "uxfmListaZalezna.h"

class TfmPprZalLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPprZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPprZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPprZalLst() override;

private:
    void zbuduj();
};

class TfmLppLpeLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmLppLpeLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLppLpeLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLppLpeLst() override;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSvtLst: the VAT rates (V_STAWKI_VAT, MI_SVT) by symbol with their validity and the rate each
// replaces; "Aktualizuj" moves the products of the replaced rate to the current one. The whole
// list is read again after an edit.

#include "uxfmLista.h"

class TfmSvtLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmSvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmSvtLst() override;

    void AfterCreate() override;
    void sbAktualizujClick();

    QToolButton *sbAktualizuj = nullptr;

private:
    void zbuduj();
};

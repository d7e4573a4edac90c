// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKrtLst: the identity cards (KARTY, MI_KRT), inactive ones too: code, symbol and remarks, the
// cards' rights for adding, editing and deleting whatever the caller passed.

#include "uxfmLista.h"

class TfmKrtLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKrtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKrtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKrtLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

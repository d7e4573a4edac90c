// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRkbWybLst: the chooser of open cash and bank reports (MI_RKBWYB); "FK_WLT" keeps it to the
// registers in that currency. Its title is the caller's.

#include "uxfmLista.h"

class TfmRkbWybLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRkbWybLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRkbWybLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRkbWybLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

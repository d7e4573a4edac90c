// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOpwLst: the stages preceding one stage (MI_OPW, the stage form's tab): added through the link
// logic, which asks for the predecessor, and deleted; no edit, no clone.

#include "uxfmListaZalezna.h"

class TfmOpwLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmOpwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOpwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOpwLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

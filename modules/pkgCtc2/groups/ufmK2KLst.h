// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmK2KLst: the groups one contractor belongs to (V_KNT_2_KGR, MI_K2K), a dependent list on
// FK_K2K_KNT. A membership is only added (through the group tree's choice window) or deleted: the
// edit and clone buttons are hidden, so double click, Ctrl+Enter and the menu edit nothing.

#include "uxfmListaZalezna.h"

class TfmK2KLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmK2KLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmK2KLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmK2KLst() override;

private:
    void zbuduj();
};

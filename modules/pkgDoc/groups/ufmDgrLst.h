// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDgrLst: the list of document groups (DOKUMENTY_GRUPY, MI_DGR), always titled
// " · GRUPY DOKUMENTÓW · ". Groups are fixed data: no adding, cloning or deleting; the groups with
// keys up to 1 are never shown, and only administrators edit.

#include "uxfmLista.h"

class TfmDgrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDgrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDgrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

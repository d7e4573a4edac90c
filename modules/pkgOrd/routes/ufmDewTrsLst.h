// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewTrsLst (MI_DEWTRS over V_DEW_TRASY, logic MI_DEWTRS): documents with the transport route
// they are assigned to, " · PRZYDZIELANIE DOKUMENTÓW DO TRAS · ". No adding, editing, cloning or
// deleting; "Przydziel trasę" lets the user choose a route for the current document through slot 0
// of the routes' logic (LogDewTrs) and reads the list again when it was assigned.

#include "uxfmLista.h"

class TfmDewTrsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDewTrsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewTrsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDewTrsLst() override;

    void btTrasaClick();

    QToolButton *btTrasa = nullptr;

private:
    void zbuduj();
};

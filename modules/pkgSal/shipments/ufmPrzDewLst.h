// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrzDewLst: the documents of a shipment (V_PRZESYLKI_DOKUMENTY, MI_PRZDEW), a dependent list on
// FK_PRZ: add (a sales document chosen) and delete; no edit, no clone.

#include "uxfmListaZalezna.h"

class TfmPrzDewLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrzDewLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrzDewLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKpsLst: the work-calendar templates (KALENDARZ_PRACY_SZABLONY, MI_KPS) with their code, the
// default mark and remarks; added, edited and deleted through the base list (TfrKpsEdc, LogKps).

#include "uxfmLista.h"

class TfmKpsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKpsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKpsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKpsLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

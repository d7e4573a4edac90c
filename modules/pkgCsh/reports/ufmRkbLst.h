// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRkbLst: the cash and bank reports of one register (MI_RKB, "_@FK_FIELD" FK_RBN), the reports
// tab of the registers list; its toolbar prints the current report and closes it.

#include "uxfmListaZalezna.h"

class TfmRkbLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRkbLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRkbLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRkbLst() override;

    void AfterCreate() override;

    void sbDrukujClick();
    void btZamknijRaportClick();

    QToolButton *btZamknijRaport = nullptr;

private:
    void zbuduj();
};

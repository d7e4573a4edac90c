// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPrtKontrolaLst (MI_PRT_KONTROLA): the batches of one quality control, the controlled batch and
// those split off it (rows with nothing left hidden). "Wydziel partię" splits a part of the
// controlled batch off with a chosen status while the control is started; delete removes a batch
// through the batch-deletion procedure.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmPrtKontrolaLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPrtKontrolaLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPrtKontrolaLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPrtKontrolaLst() override;

    void AfterCreate() override;
    void DeleteRecord(TAppMapa *params = nullptr) override;
    void sbDodajPartieClick();

    QToolButton *sbDodajPartie = nullptr;

private:
    void zbuduj();
};

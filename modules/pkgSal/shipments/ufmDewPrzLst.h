// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewPrzLst: the shipments of a document or of a contractor (V_DEW_PRZESYLKI, MI_DEWPRZ), a
// dependent list on the master's FK_DEW or FK_KNT: no clone; the print button prints the row's
// shipping form, sbDrukujWplate its cash payment form.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmDewPrzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDewPrzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewPrzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void sbDrukujClick();
    void sbDrukujWplateClick();

    QToolButton *sbDrukujWplate = nullptr;

private:
    void zbuduj();
};

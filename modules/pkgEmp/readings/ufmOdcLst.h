// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOdcLst: the card readings (V_ODCZYTY, MI_ODC) with their employee, card and device, the
// direction as a picture; "Odczyt" registers a reading by card code (LogOdc's slot 0) and puts the
// cursor on it. No cloning; a user who is not an administrator adds, edits and deletes nothing.

#include "uxfmLista.h"

class QToolButton;

class TfmOdcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOdcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOdcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOdcLst() override;

    void AfterCreate() override;
    void sbOdczytClick();

    QToolButton *sbOdczyt = nullptr;

private:
    void zbuduj();
};

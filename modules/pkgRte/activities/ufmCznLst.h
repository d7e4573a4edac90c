// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCznLst: the activities (V_CZYNNOSCI, MI_CZN): code, description and operation, several rows
// selectable; the print button prints the labels of the selected ones.

#include "uxfmLista.h"

class TfmCznLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmCznLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCznLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmCznLst() override;

    void AfterCreate() override;
    // The labels of the selected activities through the activity print; nothing without a selection.
    void sbDrukujClick();

private:
    void zbuduj();
};

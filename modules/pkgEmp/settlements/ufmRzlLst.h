// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRzlLst: the work-time settlement periods (ROZLICZENIA, MI_RZL): first and last day and the notes,
// no clone, the rights of settlements for adding, editing and deleting whatever the caller passed.

#include "uxfmLista.h"

class TfmRzlLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRzlLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};

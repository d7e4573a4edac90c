// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDpzRzwLst: the lines of one warehouse document (DEW_ID, MI_DPZRZW) beside the catalogue's list
// of batches in stock of the document's warehouse, to reserve batches for the lines in one place;
// reserving happens in the batch list.

#include "uRzwPanelPartii.h"
#include "uxfmLista.h"

class TfmDpzRzwLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDpzRzwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDpzRzwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmDpzRzwLst() override;

    void AfterCreate() override;
    void OnShow() override;

    TRzwPanelPartii Partie;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDmsLst: the lending documents of objects (V_DOKUMENTY_MASZYNY, MI_DMS), always titled
// " WYPOŻYCZENIA OBIEKTÓW ", with the tab "Obiekty" showing the current document's positions
// read-only (no buttons, no barcode entry).

#include "uxfmLista.h"

class TfmDmsLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmDmsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDmsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsUrzadzenia = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWrbLst: the products made on objects (WYROBY, MI_WRB, read from the table): code, name and
// description. Stages are reached through the product's form; no dependent lists.

#include "uxfmLista.h"

class TfmWrbLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWrbLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWrbLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The title " · WYROBY · " unless the opener gave one.
    void AfterCreate() override;
    void RamkiZalezne() override;

private:
    void zbuduj();
};

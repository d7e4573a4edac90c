// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPegLst: the variants made from a template product (V_PRODUKTY_EGZEMPLARZE, MI_PEG) with the
// codes of their ten categories; rows are the variants' products, edited and deleted through the
// logic the list is opened with. Nothing is added or cloned here; the product rights are the
// defaults a caller does not replace.

#include "uxfmListaZalezna.h"

class TfmPegLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPegLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPegLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};

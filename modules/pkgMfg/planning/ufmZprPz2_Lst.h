// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZprPz2_Lst (MI_ZPRPZ2_, MI_ZPRPZ2_2): the items of the order focused in the planning-2 order list
// (its tab "Specyfikacja zlecenia"). Items are dragged out of it onto the products list (taking them
// off the order); ordered products dragged from that list onto it are attached to the order.

#include "uxfmListaZalezna.h"

class TfmZprPz2_Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZprPz2_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZprPz2_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZprPz2_Lst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int UsunRekord(int id, TAppMapa *params) override;

private:
    void zbuduj();
};

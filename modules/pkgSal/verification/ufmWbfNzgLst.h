// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWbfNzgLst: the discrepancies of a document's last verification (MI_WBFNZG over
// V_WBF_NIEZGODNOSCI): each product not counted, counted but not on the document, or counted in
// another quantity; a dependent tab of the sales documents linked by FK_DEW.

#include "uxfmListaZalezna.h"

class TfmWbfNzgLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmWbfNzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWbfNzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

private:
    void zbuduj();
};

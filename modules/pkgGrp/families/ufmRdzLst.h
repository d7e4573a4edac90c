// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRdzLst and TfmRelLst: the families (RODZINA, MI_RDZ) and family elements (RODZINA_ELEMENTY,
// MI_REL) of one product group, read from their tables, sorted on the code, with the row count.

#include "uxfmListaZalezna.h"

class TfmRdzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRdzLst() override;
};

class TfmRelLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRelLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRelLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRelLst() override;
};

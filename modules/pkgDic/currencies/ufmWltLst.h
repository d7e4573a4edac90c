// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmWltLst: the foreign currencies (WALUTY, MI_WLT) by code, the base currency never listed, with
// the tab "Tabela kursów" showing the exchange rates of the current currency, every type together.

#include "uxfmLista.h"

class TfmWltLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmWltLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmWltLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmWltLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsKursy = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKljLst: the loyalty cards (V_KARTY_LOJALNOSCIOWE, MI_KLJ) with their balance, holder and status,
// counted and summed in the footer, and the tab "Lista operacji" of the current card's point
// operations, read-only.

#include "uxfmLista.h"

class TfmKljLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKljLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKljLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKljLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsOperacje = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKmpLst: the workstations (V_KOMPUTERY, MI_KMP) with the login history of the focused one in
// the tab "Historia logowań". Rows appear when a computer first starts the program: the list
// offers no add and no clone.

#include "uxfmLista.h"

class TfmKmpLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmKmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmKmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKmpLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsLgw = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTkrLst: the rate types (TYPY_KURSU, MI_TKR) by code, with the tab "Kursy walut" showing the
// exchange rates of the current type.

#include "uxfmLista.h"

class TfmTkrLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTkrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTkrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTkrLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsKursy = nullptr;

private:
    void zbuduj();
};

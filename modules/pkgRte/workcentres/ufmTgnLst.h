// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTgnLst: the work-centre types (V_TYPY_GNIAZD, MI_TGN) with the work centres of the focused
// type on the "Gniazda produkcyjne" tab, edited through the work centres' logic and dragged to
// assign (DRAG_PRZYDZIELENIE_TGN).

#include "uxfmLista.h"

class TfmTgnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmTgnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTgnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTgnLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    QWidget *tsGniazda = nullptr;

private:
    void zbuduj();
};

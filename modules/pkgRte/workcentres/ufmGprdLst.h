// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmGprdLst: the work centres (V_GNIAZDA_PRODUKCYJNE, MI_GPRD) with the machines of the focused one
// on the "Maszyny" tab; TfmGprd_Lst (MI_GPRD_): the same columns as the dependent list of one
// type's work centres. Dragged to assign (DRAG_PRZYDZIELENIE_GPRD), the list's buttons show icons
// only.

#include "uxfmLista.h"
#include "uxfmListaZalezna.h"

class TxfmListaBazowa;

namespace rte {
// The work centres' columns: code (sorted, counted in the footer), type, default employee, the
// default mark, warehouse.
void KolumnyGniazd(TxfmListaBazowa &lista);
}   // namespace rte

class TfmGprdLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmGprdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGprdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGprdLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;

    QWidget *tsMas = nullptr;

private:
    void zbuduj();
};

class TfmGprd_Lst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmGprd_Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmGprd_Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmGprd_Lst() override;
};

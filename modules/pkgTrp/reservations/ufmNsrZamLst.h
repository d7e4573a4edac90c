// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmNsrZamLst (MI_NSRZAM): the items of outgoing customer orders with something left to deliver,
// titled " · PRODUKTY OBJĘTE TRANSPORTEM · " unless the opener gives a title. Rows are never edited
// here; the "Partie" tab shows the order-detail links of the focused item's order detail. "Planuj"
// plans the selected items onto the waybill focused in the open waybill list.

#include "uxfmLista.h"

class TfmNsrZamLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmNsrZamLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmNsrZamLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmNsrZamLst() override;

    void AfterCreate() override;
    // Waiting or partly realised items of outgoing order documents with a rest to deliver.
    void DodajWarunki() override;
    void RamkiZalezne() override;
    // One delivery-line request per selected item (per order-detail link when it has some); an open
    // delivery lines refreshed after a positive last result; this list refreshed.
    void sbPlanujClick();

    QToolButton *sbPlanuj = nullptr;
    QWidget *tsEgzemplarze = nullptr;

private:
    void zbuduj();
};

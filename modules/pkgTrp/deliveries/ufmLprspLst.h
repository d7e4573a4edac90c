// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLprspLst (MI_LPRSP): the delivery lines of one waybill (V_LISTY_PRZEWOZOWE_SPECYFIKACJA),
// titled " · SPECYFIKACJA DOKUMENTU · ": per line its product, contractor, quantity, reservation and
// production state, volume and weights (summed). Lines come from planning (no "Dodaj", no clone); an
// edit or delete refreshes an open list of reservations to plan. Stock rows, reservations and an order
// item's production items dropped on it (its drag identifier "DRAG_PRZYDZIELENIE_LPP") are planned onto
// its waybill; "Karta" shows the card of the current line's production item.

#include "ufmTrpListaPlanu.h"

class TfmLprspLst : public TfmTrpListaPlanu
{
    Q_OBJECT
public:
    TfmLprspLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLprspLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLprspLst() override;

    // Reservations only with rows dragged.
    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    // The target row is ignored: the rows are planned onto the list's waybill.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    // The product card of the current line's production item; nothing without one.
    void sbKartaProduktuClick() override;


private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmLppLst (MI_LPP): the loaded items of one waybill (V_LISTY_PRZEWOZOWE_POZYCJE), titled
// " · SPECYFIKACJA DOKUMENTU · ": each with its product, order, ordering party and recipient. Items are
// added by planning (no "Dodaj", no clone); an edit or delete refreshes an open list of reservations
// to plan. Stock rows and reservations dropped on it (its drag identifier "DRAG_PRZYDZIELENIE_LPP")
// are planned onto its waybill; "Karta" shows the card of the current item's unit.

#include "ufmTrpListaPlanu.h"

class TfmLppLst : public TfmTrpListaPlanu
{
    Q_OBJECT
public:
    TfmLppLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmLppLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmLppLst() override;

    bool DropAccepted(const QString &sourceId, const QString &targetId) override;
    // The target row is ignored: the rows are planned onto the list's waybill.
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override;
    // The product card of the current item's unit; nothing on an empty list.
    void sbKartaProduktuClick() override;


private:
    void zbuduj();
};

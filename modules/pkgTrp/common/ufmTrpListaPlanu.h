// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTrpListaPlanu: the base of a waybill's dependent lists whose rows come from planning (its loaded
// items, its delivery lines): no "Dodaj", no clone, a "Karta" button; an edit or delete
// refreshes an open list of reservations to plan. Rows dropped on it plan onto its waybill.

#include "uxfmListaZalezna.h"

class TfmTrpListaPlanu : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmTrpListaPlanu(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTrpListaPlanu(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTrpListaPlanu() override;

    void EditRecord(TAppMapa *values = nullptr, TAppMapa *params = nullptr) override;
    void DeleteRecord(TAppMapa *params = nullptr) override;
    // The product card of the current row; nothing on an empty list.
    virtual void sbKartaProduktuClick() = 0;

    QToolButton *sbKartaProduktu = nullptr;

protected:
    // Hides "Dodaj" and the clone, adds "Karta"; called by the derived list once its grid is set up.
    void UstawListePlanu();
    // The list's waybill (its master value); 0 without one.
    int ListPrzewozowy() const;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPdkLst: the batches of a product still holding stock in a warehouse (V_PARTIE_DOKUMENTY,
// MI_PDK), approved and not refused by quality control, for reserving stock of one batch for one
// document line or issue line. The host passes FK_PRD, FK_MGZ (an empty one adds no condition),
// DPZ_ID_REZERWUJACY or, when it is below 1, RBF_ID_REZERWUJACY, KOREKTA ("1": blocked quantities
// count as available and an empty batch may be reserved) and TRANSPORT (other than "0": a picker,
// without the "Rezerwuj" button). A double click reserves at once through the reservation logic
// (MI_RZW, operation 0), the button opens its reservation form; both lists refresh afterwards.

#include "uxfmLista.h"

class QToolButton;

class TfmPdkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPdkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPdkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

    // Reserves from the focused batch: the result of the reservation logic, 0 when nothing was done.
    // Entries are added to `wartosci` only where their key is absent.
    int Rezerwuj(TAppMapa *wartosci);
    int RezerwujButton();
    int RezerwujDbClick();
    void Dwuklik();
    void sbRezerwujClick();

    bool TrybRozchodu() const { return m_trybRozchodu; }

    QToolButton *sbRezerwuj = nullptr;

private:
    void zbuduj();
    // The proposal of step 6: the available quantity when nothing is missing, else the smaller one.
    static QString propozycja(const QString &brak, const QString &dostepne);

    bool m_trybRozchodu = false;   // the reservation belongs to an issue line (RBF_ID_REZERWUJACY)
};

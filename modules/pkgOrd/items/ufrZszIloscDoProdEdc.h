// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrZszIloscDoProdEdc (MI_ZSZILOSCDOPRD): how much of an ordered item goes to production, beside the
// ordered quantity and the product, which stay closed. Filled from the order items' view by the
// detail's key and saved through the order items' logic, which checks the quantity.

#include "uxfrEdycja.h"

class TfrZszIloscDoProdEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrZszIloscDoProdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    void PrzypiszKontrolki() override;
    // The bound values without the product's code, as the user's change (UZT_ID "-1").
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPccLst: the variants of a base product (V_PRODUKTY_CECHY, MI_PCC), a dependent list on
// FK_PRD_BAZOWY under the catalogue's product list. Add makes a variant from a chosen value, edit
// opens its price modifier, delete deletes the variant product; "Edytuj asortyment" opens the
// variant's product form, "Odepnij cechę" (for a user marked VYN 1) detaches the variant at once.

#include "uxfmListaZalezna.h"

class TfmPccLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmPccLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPccLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPccLst() override;

    void AfterCreate() override;
    // Both act only on a list with rows; the list refreshed after a positive result.
    void sbEdProduktClick();
    void sbOdepnijClick();

    QToolButton *sbEdProdukt = nullptr;
    QToolButton *sbOdepnij = nullptr;

private:
    void zbuduj();
};

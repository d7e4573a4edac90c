// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmPCnZkLst: the products whose sale prices wait for approval (V_PRODUKTY_CENY_ZAKUPU, MI_PCNZK),
// shown in a window opened with the logic of MI_ACS. The list offers no record commands; several
// products may be selected, "Zatwierdź" and "Odrzuć" handle every proposal of each of them, and the
// tab "Ceny sprzedaży" lists the current product's proposals (TfmAcsLst).

#include "uxfmLista.h"

class QToolButton;

class TfmPCnZkLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmPCnZkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmPCnZkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmPCnZkLst() override;

    void AfterCreate() override;
    void RamkiZalezne() override;

    // The selected products' proposals approved or rejected through LogAcs; the list then moves on.
    // The operation's result, 0 when nothing is selected.
    int sbZatwierdzClick();
    int sbOdrzucClick();

    QToolButton *sbZatwierdz = nullptr;
    QToolButton *sbOdrzuc = nullptr;
    QWidget *tsCen = nullptr;

private:
    void zbuduj();
    int obsluz(bool zatwierdz);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZszLst (MI_ZSZ): the production list of one customer order, a dependent list of the
// order's items with their details (V_ZAMOWIENIA_SZCZEGOLY by "_@FK_FIELD" = "_@FK_VALUE"). Where
// editing is off (the orders list's tab) it offers moving an item to another order and estimating
// its value; as a list of its own it edits the items through the order items' logic and shows the
// order above the grid. Labour columns show only to users allowed to see labour costs. A row's key
// is its detail's key: editing, cloning and deleting go to the order items' logic with it.

#include "uZszPanel.h"
#include "uxfmListaZalezna.h"

class QLabel;
class TLog;

class TfmZszLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmZszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZszLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    // FK_DEW of the order; "GPR_ND" "1" when the group is ordinary goods or none is given.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;
    // An empty list closes only after "Tak" to the question.
    bool Potwierdz() override;

    void sbPrzepnijClick();
    void sbSzacujWartoscClick();

    QToolButton *sbPrzepnij = nullptr;
    QToolButton *sbSzacujWartosc = nullptr;
    QWidget *bvl2 = nullptr;
    QWidget *paInfo = nullptr;
    const zsz::PanelZamowienia &Panel() const { return m_panel; }

private:
    void zbuduj();
    // The current row's order and product, its group for the editor; the values and params given.
    void daneWiersza(TAppMapa *values, TAppMapa *params);
    // Edit or clone of the current row's item by its detail's key, with its order and product.
    int naWierszu(int (TLog::*operacja)(int, TAppMapa *, TAppMapa *, QWidget *), TAppMapa *values, TAppMapa *params);
    // Slot k of the logic on the current row; refreshes on success (and the open orders list).
    int operacjaWiersza(int k, bool zamowienia);

    zsz::PanelZamowienia m_panel;
};

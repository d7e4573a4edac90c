// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRcpWszLst: all recipes (MI_RCPWSZ over V_RECEPTURY, with MI_RCP's logic) but the system ones,
// filtered by product group ("FK_GPR") and by technology ("FK_TPR" with "RECEPTURY_W_TECHNOLOGII"
// 1); the components of the focused recipe on the page "Składniki". Opened from the menu, and by
// the recipe logic as the recipe picker ("POKAZ_DODAJ" 1 shows add, "UKRYJ_KLONUJ" 1 hides copy).

#include "uxfmLista.h"

class TfmRcpWszLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRcpWszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRcpWszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    // Without the recipes' right no add, edit, copy or delete.
    void BeforeShow() override;
    // A new recipe for the list's "FK_PRD" and "FK_TPR".
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    QWidget *tsSkladniki = nullptr;

private:
    void zbuduj();
};

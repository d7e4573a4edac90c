// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRcpLst: the recipes of one master record (V_RECEPTURY, MI_RCP): a product's recipe page, or a
// technology's. System recipes are never listed. Adding picks a recipe of all recipes through the
// logic's hook, which copies or assigns it to the master; editing and copying go to the logic.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmRcpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmRcpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRcpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;
    // Add, copy and delete only with the recipes' right; add also not when "UKRYJ_BUTTON_DODAJ".
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int KlonujRekord(TAppMapa *values, TAppMapa *params) override;
    // The focused recipe becomes its product's default (hook 0), then the list is read again.
    void sbDomyslnyClick();

    QToolButton *sbDomyslny = nullptr;   // created hidden: the form's check box sets the default

private:
    void zbuduj();
    // The call's parameters with the list's "BRAK_TRANSAKCJI" and "_@EDYCJA_ASORTYMENTU".
    void przekaz(TAppMapa &params) const;
};

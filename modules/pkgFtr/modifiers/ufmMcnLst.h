// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMcnLst: the modifiers of one product feature on every price list (V_MODYFIKATORY_CENNIKI,
// MI_MCN), a dependent list with multi-selection. Rows are made by the database, so add, clone and
// delete are hidden; the button on top sets one amount, asked in DI_KWOTA, on the selected rows; the
// title's double click shows their keys.

#include "uxfmListaZalezna.h"

class TfmMcnLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMcnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMcnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMcnLst() override;

    void AfterCreate() override;
    // The bulk update: nothing without selected rows or when the dialog is cancelled; the list
    // refreshed only after a positive update.
    void sbAktualizujClick();

    QToolButton *sbAktualizuj = nullptr;

protected:
    // A double click on the title shows the selected rows' keys in a plain message box.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void zbuduj();
};

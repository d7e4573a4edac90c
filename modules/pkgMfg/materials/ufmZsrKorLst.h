// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZsrKorLst (MI_ZSRKOR): the consumption correction of the items of "_@PK_LIST" (every row when
// it is empty): one row per raw material with the quantities summed over the items. "Korekta" (also
// the row's double click) opens the correction form of MI_ZSR_ for the row's material with its sums.

#include "uxfmLista.h"

class QToolButton;

class TfmZsrKorLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZsrKorLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZsrKorLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmZsrKorLst() override;

    // Editing disabled, the title, the grouping by material and the items' condition.
    void AfterCreate() override;
    // The form for the current row; the list read again when it saved.
    void Korekta();

    QToolButton *sbKorekta = nullptr;

private:
    void zbuduj();
    // The items' keys as the list got them; empty when it got none.
    QString pozycje() const;
};

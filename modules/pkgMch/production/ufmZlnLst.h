// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZlnLst: the production orders (V_ZLECENIA, MI_ZLN). "Planuj" plans the current order
// (Zln_Planuj), also when several are selected, and refreshes the list. No dependent lists.

#include "uxfmLista.h"

class QToolButton;

class TfmZlnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmZlnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmZlnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    // The title " · ZLECENIA PRODUKCJI · " unless the opener gave one.
    void AfterCreate() override;
    void RamkiZalezne() override;

    void sbPlanujClick();

    QToolButton *sbPlanuj = nullptr;

private:
    void zbuduj();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmRbnRjLst: the firm's cash registers and bank accounts that carry a register of financial
// operations (MI_RBNRJ), with the reports of the current register in the tab "Raporty
// kasowe/bankowe"; "_KOD_FILTER" opens it filtered on one code through the grid's own filter.

#include "uxfmLista.h"

class TfmRbnRjLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmRbnRjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmRbnRjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmRbnRjLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;

    QWidget *tsRaporty = nullptr;

private:
    void zbuduj();
};

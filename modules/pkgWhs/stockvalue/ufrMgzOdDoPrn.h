// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two period prints of one warehouse (parameters MGZ_ID, DATA_OD, DATA_DO; an empty date: from
// the earliest or up to the latest date in the data, today when there is none):
//     TfrMgzOdDoPrn  (PI_MOD, template group 11) every stock line of the warehouse in the period
//                    by accounting date ("dokumenty", V_MGZ_DOKUMENTY_WARTOSC_PRD), with the
//                    warehouse's value before the period as SALDO_POCZ and the day before the
//                    period as DATA_OD-1
//     TfrMgzPzFzPrn  (PI_MGZPZFZ, template group 42) the approved receipts of the warehouse issued
//                    in the period beside their purchase invoices ("dokumenty", V_DEW_PZFZ_RZN),
//                    rows without a difference left out; without a template the built-in
//                    "RAPORT RÓŻNIC WARTOŚCI DOKUMENTÓW PZ I FZ"
// Both give the period used as DATA_OD and DATA_DO.

#include "uxfrFRWydrukBazowyPrn.h"

namespace vyn::report {
struct Design;
}

class TfrMgzOdDoPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrMgzOdDoPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                  TAppMapa *zmienne);

    static QString Aliasy();
    TxfrDaneRaportu *dsDokumenty = nullptr;
};

class TfrMgzPzFzPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrMgzPzFzPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                  TAppMapa *zmienne);

    static QString Aliasy();
    // The layout printed without a template.
    static vyn::report::Design Uklad();
    TxfrDaneRaportu *dsDokumenty = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDvtRejPrn (PI_DVTREJ): the sales (TYP "1") or purchase (TYP "0") VAT register of a period over
// the templates of print group 3: the register rows ("dokumenty", V_DEW_REJESTR with a VAT rate,
// sales by issue date, purchases by the day they came in, in register order) and their totals
// ("rejestr": NETTO, VAT, BRUTTO over the same rows); TYP_RAPORTU names the register, OKRES_RAPORTU
// the period. No rows: a message, and the print still opens.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

class TfrDvtRejPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrDvtRejPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                 TAppMapa *zmienne);
    ~TfrDvtRejPrn() override;

    void AfterCreate() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentow();

    TxfrDaneRaportu *dsDokumenty = nullptr;
    TxfrDaneRaportu *dsRejestr = nullptr;
    std::unique_ptr<vyn::fb::FbQuery> iqDvt;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrCmrPrn (PI_CMRPRN): the print of a CMR consignment note over the templates of print group 29
// unless the caller names another: the note ("dokument", V_CMR), the firm ("firma") and the goods of
// the note's documents ("specyfikacja", V_CMR_SPECYFIKACJA following the printed note).

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrCmrPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrCmrPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrCmrPrn() override;

    // The goods of the note (FK_CMR = :ID of the main query), the condition added again each time.
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentu();
    static QString AliasySpecyfikacji();

    TxfrDaneRaportu *dsDokument = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
    TxfrDaneRaportu *dsSpecyfikacja = nullptr;

private:
    // The detail query follows the main query's current row; both go before the base's components.
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::unique_ptr<vyn::fb::FbQuery> iqSpecyfikacja;
};

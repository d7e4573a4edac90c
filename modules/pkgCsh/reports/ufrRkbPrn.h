// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrRkbPrn (PI_RKB): the print of one cash or bank report over the templates of print group 22
// unless the caller names another: the report ("dokument", V_RAPORTY_KB_PRN) and its operations by
// date ("dokument_finansowy", V_FINANSE following the printed report).

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrRkbPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrRkbPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrRkbPrn() override;

    // The report's operations (FK_RKB = :ID of the main query), the condition added again each time.
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentu();
    static QString AliasyOperacji();

    TxfrDaneRaportu *dsDokument = nullptr;
    TxfrDaneRaportu *dsDokumentFinansowy = nullptr;

private:
    // The detail query follows the main query's current row; both go before the base's components.
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::unique_ptr<vyn::fb::FbQuery> iqOperacje;
};

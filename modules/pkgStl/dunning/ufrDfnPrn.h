// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDfnPrn (PI_DFN): one dunning document (V_DOKUMENTY_FINANSE_PRN, MI_DFNPRN) as the data set
// "dokument" with its positions (V_DOKUMENTY_FINANSE_POZYCJE by FK_DFN, in the order of their
// source documents' issue dates) as "specyfikacja", over the templates of the group the documents'
// logic names (23 a payment reminder, 21 an interest note). Before each preview the amount due in
// Polish and English words and the duplicate's date.

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrDfnPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrDfnPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrDfnPrn() override;

    void AfterCreate() override;
    void BeforePreview() override;

    // The names the stored templates read: a contract, changed only by adding rows.
    static QString AliasyDokumentu();
    static QString AliasySpecyfikacji();

    TxfrDaneRaportu *dsDokument = nullptr;
    TxfrDaneRaportu *dsSpecyfikacja = nullptr;

private:
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    std::unique_ptr<vyn::fb::FbQuery> iqSpecyfikacja;
};

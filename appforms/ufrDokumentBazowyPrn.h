// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDokumentBazowyPrn: the base of the printouts of document headers. Besides the print form's
// own data it gives templates the datasets every document shares under their report names
// (`dokument`, `_firma`, `dokument_kwoty_pln_wg_stawek_vat`, `dokumenty_powiazane`,
// `dokument_specyfikacja`, `dsDpw`) and, before each preview, the values a document needs beyond
// its row: the gross amount in words (document currency and PLN, Polish and English), the
// company's tax number as the document requires it, the original/copy mark and the duplicate
// date. Derived forms give iqSpecyfikacja and iqDpw their text and call the base from their
// overrides:
//     class TfrDewWzPrn : public TfrDokumentBazowyPrn { ... void BeforePreview() override; };

#include "pkgXTarvo_export.h"
#include "uxfrFRWydrukBazowyPrn.h"

namespace vyn::rtl {
class DataSource;
}

class PKGXTARVO_EXPORT TfrDokumentBazowyPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT

public:
    TfrDokumentBazowyPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
                         TAppMapa *zmienne);
    ~TfrDokumentBazowyPrn() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void BeforePreview() override;

    // The alias lists of the datasets: the report names that stored templates use.
    static QString AliasyDokumentu();
    static QString AliasyFirmy();
    static QString AliasyKwotVat();
    static QString AliasyPowiazanych();

    vyn::rtl::DataSource *dsDew = nullptr;   // the document row, master of the detail queries
    vyn::fb::FbQuery *iqDkmVat = nullptr;
    vyn::fb::FbQuery *iqDkmPwz = nullptr;
    vyn::fb::FbQuery *iqSpecyfikacja = nullptr;
    vyn::fb::FbQuery *iqDpw = nullptr;
    TxfrDaneRaportu *dsDokument = nullptr;
    TxfrDaneRaportu *dsFirma = nullptr;
    TxfrDaneRaportu *dsDokumentKwotyVat = nullptr;
    TxfrDaneRaportu *dsDokumentyPowiazane = nullptr;
    TxfrDaneRaportu *dsDokumentSpecyfikacja = nullptr;
    TxfrDaneRaportu *dsDpw = nullptr;

private:
    void budujRaport();
    void kwotySlownie();
    void otworzSzczegoly();
};

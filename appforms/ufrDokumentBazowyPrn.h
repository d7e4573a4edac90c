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

#include <QList>
#include <QPair>
#include <initializer_list>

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

    // A change of a data set's report names: a column offered under another name, hidden (a null
    // name keeps the old one), or not offered at all; a column the list lacks is added.
    struct ZmianaPola
    {
        const char *kolumna;
        const char *nazwa;
        enum { Nazwa, Ukryte, Usuniete } rodzaj = Nazwa;
    };
    static QString ZmienioneAliasy(const QString &bazowe, std::initializer_list<ZmianaPola> zmiany);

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

protected:
    // A query of the print on the main transaction following `master`, and its data set under the
    // report name with the report names of its columns.
    vyn::fb::FbQuery *ZapytanieWydruku(const char *nazwa, const QString &sql, vyn::rtl::DataSource *master);
    TxfrDaneRaportu *ZbiorWydruku(const char *nazwa, const char *raportowa, vyn::fb::FbQuery *q, const QString &aliasy);
    // Points a detail refresh at the view of the identifier, its column `pole` bound to the master
    // row's parameter `parametr` (":ID"), with further equality conditions (column, value), and
    // refreshes it while the document is open. A view the database lacks yet leaves the query
    // without text (no rows) and says so in the log.
    void ZwiazSzczegoly(TvynRefreshData *rd, vyn::fb::FbQuery *q, int identyfikator, const QString &pole,
                        const QString &parametr, const QList<QPair<QString, QString>> &rowne, const char *zbior);
    // Reopens a query of the print while the document is open; a failure goes to the log.
    void OtworzWydruku(vyn::fb::FbQuery *q);

private:
    void budujRaport();
    void kwotySlownie();
    void otworzSzczegoly();
};

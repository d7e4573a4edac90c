// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrKntPrn (PI_KNT, template group 12 unless the caller names another): the contractor card, the
// printed contractors ("kontrahenci", V_KONTRAHENCI of the list's rows) each with its own bank
// accounts ("rachunki bankowe", V_RACHUNKI_BANKOWE of the current contractor) and the company
// ("firma"). The data-set and band names and the aliases are a contract with stored templates;
// the built-in layout is the group's default template (db/templates/contractors/contractor_card.xml).

#include "uxfrFRWydrukBazowyPrn.h"

#include <memory>

namespace vyn::rtl {
class DataSource;
}

class TfrKntPrn : public TxfrFRWydrukBazowyPrn
{
    Q_OBJECT
public:
    TfrKntPrn(int idRekordu, int identyfikator, const QString &tytul, QWidget *owner, TAppMapa *parametry,
              TAppMapa *zmienne);
    ~TfrKntPrn() override;

    // The bank accounts bound to the printed contractor again before every preparation.
    void BeforePreview() override;

    // The names stored templates read (rows are only ever added).
    static QString AliasyFirmy();
    static QString AliasyKontrahentow();
    static QString AliasyRachunkow();

    TxfrDaneRaportu *dsFirma = nullptr;
    TxfrDaneRaportu *dsKontrahenci = nullptr;
    TxfrDaneRaportu *dsRbk = nullptr;

private:
    void zwiazRachunki();

    std::unique_ptr<vyn::rtl::DataSource> dsMaster;
    std::unique_ptr<vyn::fb::FbQuery> iqRbk;
};
